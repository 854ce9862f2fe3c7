/*
 * Holds the fixed names of the town's schools, shops, tram stops and side streets, which the
 * planner hands out in table order. It takes the number of places from the size of the tables, so
 * a new row means one more place to lay. Street names are joined from a kind and a subject, and
 * turn empty when the subjects are used up.
 */
#pragma once

#include <array>
#include <span>
#include <string>

namespace Town {

struct Named {
    const char* name;
    const char* kind;
};

// The order decides which schools stand together: they are dealt out to nine areas in turn, so
// entries nine apart share one. École du Vieux Bourg at 0, Crèche Les Lucioles at 9 and Lycée de
// la Gare at 18 meet in the same area.
inline constexpr auto kSchools = std::to_array<Named>({
    {"École du Vieux Bourg", "school"},       {"École des Arts", "school"},
    {"École des Bateliers", "school"},        {"École Beau Rivage", "school"},
    {"École des Tanneries", "school"},        {"École des Saules", "school"},
    {"École des Coteaux", "school"},          {"École du Midi", "school"},
    {"École de la Source", "school"},         {"Crèche Les Lucioles", "kindergarten"},
    {"Crèche Pomme d’Api", "kindergarten"},   {"Crèche Les Moussaillons", "kindergarten"},
    {"Crèche du Rivage", "kindergarten"},     {"Crèche Les Écureuils", "kindergarten"},
    {"Crèche La Ribambelle", "kindergarten"}, {"Crèche Les Grappillons", "kindergarten"},
    {"Collège du Midi", "college"},           {"Collège du Couchant", "college"},
    {"Lycée de la Gare", "college"},          {"Lycée des Beaux-Arts", "college"},
    {"Collège de la République", "college"},  {"Lycée des Tilleuls", "college"},
});

// Doors are given out in this order until the last name has one, so a longer list needs more
// terraced frontage.
inline constexpr auto kShops = std::to_array<Named>({
    {"Au Pain Doré", "bakery"},
    {"Café des Arts", "cafe"},
    {"Marché couvert", "market"},
    {"Pharmacie du Pont", "pharmacy"},
    {"Librairie L’Encrier", "books"},
    {"Fleurs de Valmorin", "florist"},
    {"La Table du Quai", "restaurant"},
    {"Épicerie Fine", "market"},
    {"Le Fournil", "bakery"},
    {"Café de la Gare", "cafe"},
    {"Primeurs des Vergers", "market"},
    {"Pharmacie Centrale", "pharmacy"},
    {"Bulles et Pages", "books"},
    {"La Pivoine", "florist"},
    {"Chez Margot", "restaurant"},
    {"Fromages, vins et Cie", "market"},
    {"La Mie Blonde", "bakery"},
    {"Le Petit Noir", "cafe"},
    {"Poissonnerie du Port", "market"},
    {"Pharmacie des Tilleuls", "pharmacy"},
    {"Presse du Cours", "books"},
    {"Brin de Muguet", "florist"},
    {"L’Écluse", "restaurant"},
    {"Comptoir Bio", "market"},
    {"Pâtisserie Aubépine", "bakery"},
    {"Salon de thé Bergamote", "cafe"},
    {"Boucherie du Bourg", "market"},
    {"La Guinguette", "restaurant"},
    {"Le Moulin", "bakery"},
    {"Brûlerie des Tanneurs", "cafe"},
    {"Cave des Coteaux", "market"},
    {"Trattoria Livia", "restaurant"},
});

// Listed from one end of the line to the other. Even spacing along the path takes at least two
// stops.
inline constexpr std::array kStopsOfLineA = {"La Source", "Couchant",     "Vieux Bourg", "Les Arts",
                                             "Musée",     "Les Ateliers", "Les Vergers"};
inline constexpr std::array kStopsOfLineB = {"Les Coteaux", "Gare",      "République",   "Les Saules",
                                             "Clairbois",   "Tanneries", "Porte du Midi"};

/// Empty once the names have run out.
inline std::string StreetName(const char* kind, size_t index) {
    // The subjects bring their own article, so `kind` must end in a space: "Rue " with index 0
    // gives "Rue des Lilas". The 50 subjects serve the indexes 0 to 49.
    constexpr std::array kSubjects = {
        "des Lilas",       "du Moulin",     "des Vignes",   "du Lavoir",      "des Peupliers", "du Four",
        "des Glycines",    "des Forges",    "du Marché",    "des Écoles",     "des Jardins",   "du Puits",
        "des Acacias",     "des Remparts",  "de la Halle",  "des Potiers",    "des Merles",    "du Verger",
        "des Ormes",       "de la Treille", "des Cordiers", "du Port",        "des Roses",     "du Clos",
        "des Prés",        "des Noyers",    "de l’Étang",   "des Tisserands", "du Colombier",  "des Frênes",
        "de la Fontaine",  "des Meuniers",  "du Levant",    "des Cerisiers",  "des Sources",   "du Pressoir",
        "des Hirondelles", "des Charmes",   "de l’Abbaye",  "des Orfèvres",   "du Gué",        "des Aulnes",
        "des Mésanges",    "du Parc",       "des Érables",  "de la Poste",    "des Genêts",    "du Théâtre",
        "des Carmes",      "des Mûriers"};
    return index < kSubjects.size() ? std::string(kind) + kSubjects[index] : "";
}

} // namespace Town
