/*
 * Prints a run of glyphs into one texture and keeps it for as long as it is in use. Get looks the
 * run up by the bytes of its look and glyphs, and on a miss Compose gathers stamps from the
 * typeface and Print blends them. EndFrame must run once a frame, as it ages the entries that Get
 * makes young again.
 */
#include "platform/drawing/TextCache.h"

#include <vector>

#include "platform/drawing/SdlColor.h"

namespace platform {
namespace {

constexpr int longestIdleFrames = 30;

// Borrows the typeface's picture, so it must be used up before the stamps are cleared.
struct Imprint {
    SDL_Surface* stamp;
    SDL_Rect place;
    SDL_Color color;
};

template <class T>
void AppendBytes(std::string& key, std::span<const T> values) {
    key.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

// Needs at least one imprint, for the paper's colour.
Owned<SDL_Surface> Print(const std::vector<Imprint>& imprints, const SDL_Rect& bounds) {
    Owned<SDL_Surface> picture = MakeSurface(bounds.w, bounds.h);
    // Blending onto transparent black would darken the edges, so the paper has the lowest ink's colour.
    const SDL_Color paper = imprints.front().color;
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, paper.r, paper.g, paper.b, 0));
    for (const auto& [stamp, place, color] : imprints) {
        SDL_Rect target{place.x - bounds.x, place.y - bounds.y};
        // Stamps are shared between layers and labels, so the colour is set before each blit.
        SDL_SetSurfaceColorMod(stamp, color.r, color.g, color.b);
        SDL_SetSurfaceAlphaMod(stamp, color.a);
        SDL_BlitSurface(stamp, nullptr, picture.get(), &target);
    }
    return picture;
}

}  // namespace

const std::optional<TextCache::Label>& TextCache::Get(Glyphs glyphs, const Style& style, float scale) {
    // The tint is left out because it is applied on drawing, so a fading text keeps its entry. The
    // zero only fills the vector.
    const glm::vec4 look[] = {style.color, style.outlineColor, {style.size, style.outlineWidth, scale, 0}};
    std::string key;
    AppendBytes<glm::vec4>(key, look);
    AppendBytes(key, glyphs);

    const auto [entry, isNew] = entries.try_emplace(std::move(key));
    // An empty label is stored too, so a text without visible glyphs is not composed again.
    if (isNew) entry->second.label = Compose(glyphs, style, scale);
    entry->second.idleFrames = 0;
    return entry->second.label;
}

std::optional<TextCache::Label> TextCache::Compose(Glyphs glyphs, const Style& style, float scale) {
    std::vector<Imprint> imprints;
    SDL_Rect bounds{};
    const auto addLayer = [&](float outline, engine::Color color) {
        for (const auto& glyph : glyphs) {
            const Typeface::Stamp& stamp = typeface.GetStamp(glyph.character, style.size * scale, outline);
            if (!stamp.picture) continue;
            const glm::ivec2 corner = glm::ivec2(glm::floor(glyph.position * scale + 0.5F)) + stamp.offset;
            const SDL_Rect place{corner.x, corner.y, stamp.picture->w, stamp.picture->h};
            imprints.push_back({stamp.picture.get(), place, ToSdl(color)});
            // `bounds` starts empty, and a union with an empty rectangle is just the other one.
            SDL_UnionRect(&bounds, &place, &bounds);
        }
    };
    // The whole outline goes beneath, or one glyph's outline would cover its neighbour's fill.
    if (style.outlineWidth > 0) addLayer(style.outlineWidth * scale, style.outlineColor);
    addLayer(0, style.color);

    if (imprints.empty()) return std::nullopt;
    return Label{Texture(renderer, *Print(imprints, bounds)), {bounds.x, bounds.y}};
}

void TextCache::EndFrame() {
    for (auto& entry : entries) ++entry.second.idleFrames;
    // A label used this frame stands at 1 here, so it goes at the end of its 30th frame unused.
    std::erase_if(entries, [](const auto& entry) { return entry.second.idleFrames > longestIdleFrames; });
}

void TextCache::Clear() {
    entries.clear();
    typeface.ClearStamps();
}

}  // namespace platform
