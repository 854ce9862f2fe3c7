/*
 * Copies text, font, sprite and colour values from widgets into plain records and writes them back
 * as selected by a bit mask. The header and tile records hand the same mask to their parts, and
 * each part tests only its own bits. Fonts and sprites are stored by name and loaded again when
 * applied.
 */
#include "morvana/ui/menus/MorvanaApplicationMenu.h"

#include "engine/assets/Resources.h"

using namespace Engine;

namespace Morvana {

// Each bit is tested alone. Theme is 62 = 2 + 4 + 8 + 16 + 32, and 62 & 1 is 0, so it restyles a
// label without changing its words.
void MorvanaApplicationMenu::MenuText::Apply(Label& label, int mode) const {
    if (mode & TextValue)
        label.SetText(text);
    if (mode & TextSize)
        label.SetFontSize(float(fontSize));
    if (mode & TextColor)
        label.SetColor(fontColor);
    // An empty name, as copied from a label without a font, leaves the target's font in place
    // instead of clearing it.
    if ((mode & TextFont) && !fontName.empty())
        label.SetFont(Resources::Load<Font>(fontName));
}

// The values follow the declaration order of the fields; swapping the two strings there would
// still compile but mix them up. The size is rounded to a whole number, so 17.6 is kept as 18.
void MorvanaApplicationMenu::MenuText::Copy(const Label& label) {
    *this = {label.Text(), RoundToInt(label.FontSize()), label.GetFont() ? label.GetFont()->Name() : "",
             label.GetColor()};
}

// The colour is written even when no sprite name is stored; the sprite is then left alone.
void MorvanaApplicationMenu::MenuImageSprite::Apply(Image& image, int mode) const {
    if (mode & ImageColor)
        image.SetColor(spriteColor);
    if ((mode & ImageSprite) && !spriteName.empty())
        image.SetSprite(Resources::Load<Sprite>(spriteName));
}

void MorvanaApplicationMenu::MenuImageSprite::Copy(const Image& image) {
    *this = {image.GetSprite() ? image.GetSprite()->Name() : "", image.GetColor()};
}

void MorvanaApplicationMenu::MenuHeader::Apply(Label& label, Image& image, int mode) const {
    menuText.Apply(label, mode);
    background.Apply(image, mode);
}

void MorvanaApplicationMenu::MenuHeader::Copy(const Label& label, const Image& image) {
    menuText.Copy(label);
    background.Copy(image);
}

// The targets are references, so all five widgets must exist, even if the mask selects nothing for
// some of them.
void MorvanaApplicationMenu::MenuTile::Apply(const Targets& tile, int mode) const {
    frontText.Apply(tile.frontText, mode);
    frontIcon.Apply(tile.frontIcon, mode);
    frontBackground.Apply(tile.frontBackground, mode);
    backText.Apply(tile.backText, mode);
    backBackground.Apply(tile.backBackground, mode);
}

void MorvanaApplicationMenu::MenuTile::Copy(const Targets& tile) {
    frontText.Copy(tile.frontText);
    frontIcon.Copy(tile.frontIcon);
    frontBackground.Copy(tile.frontBackground);
    backText.Copy(tile.backText);
    backBackground.Copy(tile.backBackground);
}

void MorvanaApplicationMenu::MenuText::Describe(Type<MenuText>& type) {
    type.Setting("text", &MenuText::text)
        .Setting("fontSize", &MenuText::fontSize)
        .Setting("fontName", &MenuText::fontName)
        .Setting("fontColor", &MenuText::fontColor);
}

void MorvanaApplicationMenu::MenuImageSprite::Describe(Type<MenuImageSprite>& type) {
    type.Setting("spriteName", &MenuImageSprite::spriteName).Setting("spriteColor", &MenuImageSprite::spriteColor);
}

void MorvanaApplicationMenu::MenuHeader::Describe(Type<MenuHeader>& type) {
    type.Setting("menuText", &MenuHeader::menuText).Setting("background", &MenuHeader::background);
}

void MorvanaApplicationMenu::MenuTile::Describe(Type<MenuTile>& type) {
    type.Setting("frontText", &MenuTile::frontText)
        .Setting("frontIcon", &MenuTile::frontIcon)
        .Setting("frontBackground", &MenuTile::frontBackground)
        .Setting("backText", &MenuTile::backText)
        .Setting("backBackground", &MenuTile::backBackground);
}

} // namespace Morvana
