/*
 * Makes the town's plan once and writes both the map data and the picture from it, so that the two
 * agree. Wrong usage ends with 2, an exception with its message and 1.
 */
#include "Documents.h"
#include "Picture.h"
#include "engine/base/Files.h"

#include <iostream>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::cerr << "Usage: sample-town FOLDER\nWrites the picture and the data of the sample product's location map "
                     "into the product.\n";
        return 2;
    }
    try {
        const std::string folder = arguments[1];
        const Town::Plan plan = Town::MakePlan();
        Town::WriteDocuments(plan, folder);
        Town::DrawPicture(plan, Engine::Paths::Join(folder, "location/town.png"));
    } catch (const std::exception& error) {
        std::cerr << "sample-town: " << error.what() << '\n';
        return 1;
    }
}
