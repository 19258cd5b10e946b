/*
 * Turns the cause of a trouble into two short texts for the player: what is wrong, and what to do
 * about it.
 */
#include "scene/TroubleWords.h"

namespace scene {

TroubleWords WordsFor(const services::Trouble& trouble) {
    using enum services::Trouble::Cause;
    // There is no default case, so a compiler that warns of unhandled enumerators can point to a
    // new cause that has no words yet.
    switch (trouble.cause) {
        case Connection:
            return {"There is no connection.", "Check your network."};
        case Certificate:
            return {"The server cannot be trusted.", "Check its address and its certificate."};
        case Server:
            return {"The server is having trouble.", "Give it a little time."};
        case UnknownPlayer:
            return {"Your saved game is missing.",
                    "Restore a backup, or move your identity file away to be a new player."};
        case Storage:
            return {"The disk may be full or the save broken.", "Free some space, or restore a backup."};
        case Content:
            return {"The game's content is faulty.",
                    "Correct the content file, or tell whoever provides it."};
        case PlayerDocument:
            return {"Your saved game is damaged.", "Restore it from a backup."};
    }
    // Reached only by a value that matches no case; both texts are then empty.
    return {};
}

}  // namespace scene
