/*
 * Turns a list and a position into one unit id and passes it to the service; where the list gives
 * no unit, no call is made.
 */
#include "game/ads/AdChannel.h"

namespace game {

const std::string* AdChannel::UnitAt(const UnitList& units, int index) {
    // The index must not be negative, as the remainder is taken unsigned. Position 5 in a list of
    // 3 gives the third unit.
    return units.empty() ? nullptr : &units[index % units.size()];
}

int AdChannel::IndexAfter(const UnitList& units, int index) {
    return units.empty() ? 0 : (index + 1) % static_cast<int>(units.size());
}

void AdChannel::Load(const UnitList& units, int index) const {
    if (const std::string* unit = UnitAt(units, index)) service.Load(format, *unit);
}

bool AdChannel::IsReady(const UnitList& units, int index) const {
    const std::string* unit = UnitAt(units, index);
    return unit && service.IsReady(format, *unit);
}

bool AdChannel::IsReadyElseLoad(const UnitList& units, int index) const {
    if (IsReady(units, index)) return true;
    Load(units, index);
    return false;
}

void AdChannel::Show(const UnitList& units, int index) const {
    if (const std::string* unit = UnitAt(units, index)) service.Show(format, *unit);
}

}  // namespace game
