#include <cstdio>

#include "bench/game/BareWindow.h"

/// Draws until SIGTERM, and tells the script that measures it how far it has come.
int main() {
    bench::BareWindow window;
    for (int frame = 1; !SDL_QuitRequested(); ++frame) {
        window.DrawNothing();
        if (frame == 1) std::fputs("first frame\n", stderr);
        if (frame == 100) std::fputs("hundredth frame\n", stderr);
    }
}
