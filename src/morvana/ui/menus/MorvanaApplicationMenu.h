#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

namespace Morvana {

/// Records that copy the styling of a menu's labels and images and apply it again. Fonts and sprites are kept by the
/// names of built-in resources.
struct MorvanaApplicationMenu {
    /// What is applied: a sum of these.
    enum changeMode {
        None = 0,
        TextValue = 1,
        TextColor = 2,
        TextSize = 4,
        TextFont = 8,
        ImageSprite = 16,
        ImageColor = 32,
        Theme = 62,
        All = 255,
    };

    struct MenuText {
        std::string text;
        int fontSize = 0;
        std::string fontName;
        Engine::Color fontColor;

        void Apply(Engine::Label& label, int mode = All) const;
        void Copy(const Engine::Label& label);

        static void Describe(Engine::Type<MenuText>& type);
    };

    struct MenuImageSprite {
        std::string spriteName;
        Engine::Color spriteColor;

        void Apply(Engine::Image& image, int mode = All) const;
        void Copy(const Engine::Image& image);

        static void Describe(Engine::Type<MenuImageSprite>& type);
    };

    struct MenuHeader {
        MenuText menuText;
        MenuImageSprite background;

        void Apply(Engine::Label& label, Engine::Image& image, int mode = All) const;
        void Copy(const Engine::Label& label, const Engine::Image& image);

        static void Describe(Engine::Type<MenuHeader>& type);
    };

    struct MenuTile {
        /// The widgets of one tile.
        struct Targets {
            Engine::Label& frontText;
            Engine::Image& frontIcon;
            Engine::Image& frontBackground;
            Engine::Label& backText;
            Engine::Image& backBackground;
        };

        MenuText frontText;
        MenuImageSprite frontIcon;
        MenuImageSprite frontBackground;
        MenuText backText;
        MenuImageSprite backBackground;

        void Apply(const Targets& tile, int mode = All) const;
        void Copy(const Targets& tile);

        static void Describe(Engine::Type<MenuTile>& type);
    };

    struct ApplicationMenuData {};
};

} // namespace Morvana
