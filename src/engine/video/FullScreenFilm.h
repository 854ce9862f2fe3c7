#pragma once

#include "engine/base/Color.h"

#include <functional>
#include <string>

namespace Engine {

enum class FilmControls { Full, Minimal, CancelOnInput, Hidden };
enum class FilmScaling { None, AspectFit, AspectFill, Fill };

/// A film for the system's own player, which takes over the screen of a handheld device.
struct FullScreenFilm {
    using Player = std::function<void(const FullScreenFilm&)>;

    /// An address, or a path from the read-only data folder.
    std::string path;
    Color background = Colors::kBlack;
    FilmControls controls = FilmControls::Full;
    FilmScaling scaling = FilmScaling::AspectFit;

    /// What a handheld build installs. While it is empty, films go to the system's opener.
    static Player& SystemPlayer();

    void Play() const;
};

} // namespace Engine
