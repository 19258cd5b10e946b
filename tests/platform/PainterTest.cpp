/*
 * Paints with SDL's software renderer into a surface in memory and compares single pixels with
 * what the geometry predicts. The fixture wires the surface, the renderer and the painter
 * together, and the tests add small SVG drawings to a temporary asset folder. Later tests check
 * how long sprites and texts are cached, and that a screenshot of a whole world comes out right.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/drawing/Canvas.h"
#include "engine/drawing/Gradient.h"
#include "engine/drawing/Image.h"
#include "platform/AssetFolder.h"
#include "platform/drawing/Screenshots.h"
#include "platform/drawing/SdlPainter.h"

namespace platform {
namespace {

using engine::Affine;
using engine::Color;
using engine::MakeAffine;
using engine::Rgb;
using engine::Vec2;

constexpr int red = 0xFF0000;
constexpr int green = 0x00FF00;
constexpr int blue = 0x0000FF;
constexpr int white = 0xFFFFFF;
constexpr int black = 0x000000;
constexpr Vec2 centre(540, 960);

// Leaves room for the rounding in scaling and blending. Where a colour must be exact, the tests
// compare with plain equality.
MATCHER_P(IsAbout, hex, "") {
    return glm::distance(Rgb(arg), Rgb(hex)) < 0.03F;
}

// Reads four bytes per pixel in the order red, green, blue, alpha, and assumes rows without
// padding. A surface in another format has to be converted first.
int ColorAt(const SDL_Surface& picture, int x, int y) {
    const SDL_Color color = static_cast<const SDL_Color*>(picture.pixels)[y * picture.w + x];
    return color.r << 16 | color.g << 8 | color.b;
}

/// Paints in software on an output with black bars. The screen is at half scale, centred on (300, 480).
class PainterTest : public testing::Test {
protected:
    PainterTest() {
        folder.AddDrawing("flag", R"(<rect width="20" height="40" fill="red"/>
                                     <rect x="20" width="20" height="40" fill="blue"/>)");
    }

    void Paint(const std::function<void()>& paint) {
        painter.PaintFrame(paint);
        // The renderer batches its commands, so without the flush the pixels might be read before
        // they are drawn.
        SDL_RenderFlush(renderer.get());
    }

    void PaintSprite(const char* name, Vec2 size, float border = 0, const Affine& local = Affine(1),
                     Color tint = Color(1)) {
        Paint([&] { painter.DrawSprite(name, size, border, MakeAffine(centre) * local, tint); });
    }

    /// In output pixels from the centre.
    int At(int x, int y) const { return ColorAt(*output, 300 + x, 480 + y); }

    const AssetFolder folder;
    // The screen of 1080 by 1920 fits at half scale as 540 by 960, which leaves a bar of 30 pixels
    // on either side. The renderer draws into this surface and the painter uses the renderer, so
    // the order of these members matters.
    const Owned<SDL_Surface> output = MakeSurface(600, 960);
    const Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(output.get())};
    SdlPainter painter{*renderer, folder.Open(), Rgb(black)};
};

TEST_F(PainterTest, NothingIsDrawnOverTheBars) {
    for (int frame = 0; frame < 2; ++frame) {
        // At half scale the gradient is 1000 pixels wide and would cover both bars. The screen
        // itself spans -270 to 269 across.
        Paint([&] { painter.FillGradient({2000, 1920}, MakeAffine(centre), Rgb(red), Rgb(blue)); });

        EXPECT_THAT(At(-270, -480), IsAbout(red));
        EXPECT_THAT(At(269, 479), IsAbout(blue));
        EXPECT_EQ(At(-271, 0), black);
        EXPECT_EQ(At(270, 0), black);
    }
}

TEST_F(PainterTest, ASpriteFillsExactlyItsSizeAndCanBeMirroredTurnedAndTinted) {
    // 400 by 200 units become 200 by 100 pixels, so the sprite covers -100 to 99 across and -50 to
    // 49 down.
    PaintSprite("flag", {400, 200});
    EXPECT_THAT((std::array{At(-101, 0), At(-100, -50), At(99, 49), At(100, 0), At(0, 50)}),
                testing::ElementsAre(black, red, blue, black, black));

    PaintSprite("flag", Vec2(200), 0, MakeAffine(Vec2(0), 0, {-1, 1}));
    EXPECT_EQ(At(25, 0), red);
    // The red left half must end up on top. Both points lie off the axes, where an unturned flag
    // would show the opposite colours.
    PaintSprite("flag", Vec2(200), 0, MakeAffine(Vec2(0), 90));
    EXPECT_EQ(At(25, -25), red);
    EXPECT_EQ(At(-25, 25), blue);
    // The tint halves the colour and also the opacity: 255 * 0.5 * 0.5 over black is about 64, or
    // 0x40.
    PaintSprite("flag", Vec2(200), 0, Affine(1), Color(0.5F));
    EXPECT_THAT(At(-25, 0), IsAbout(0x400000));
}

TEST_F(PainterTest, ANineSliceKeepsItsRimHasNoSeamsAndShrinksItsCornersToFit) {
    folder.AddDrawing("frame", R"(<rect width="40" height="40" fill="red"/>
                                  <rect x="8" y="8" width="24" height="24" fill="#00FF00"/>)");
    // The corners keep their size of 16 units, or 8 pixels, and the outer half of that is red: 4
    // pixels, from -100 to -97. Plain stretching would make the rim 40 pixels wide.
    PaintSprite("frame", {400, 200}, 16);
    for (int x = -100; x < 100; ++x) ASSERT_THAT(At(x, 0), IsAbout(x < -96 || x >= 96 ? red : green)) << x;

    // The odd offset and scale put the edges of the slices between pixels, where a seam would
    // show. The sloping line crosses them about 98 pixels to either side of the centre.
    PaintSprite("frame", {400, 200}, 16, MakeAffine(Vec2(0.7F), 0, Vec2(1.07F)));
    for (int x = -100; x < 100; ++x) ASSERT_THAT(At(x, x / 3), IsAbout(green)) << x;

    // Two corners of 16 do not fit into a height of 16, so they shrink to 8 each. The red half is
    // then 4 units, or 2 pixels, on the short sides too.
    PaintSprite("frame", {400, 16}, 16);
    EXPECT_THAT((std::array{At(0, -5), At(0, -3), At(0, -2), At(-99, 0), At(-98, 0)}),
                testing::ElementsAre(black, IsAbout(red), IsAbout(green), IsAbout(red), IsAbout(green)));
}

TEST_F(PainterTest, AWhiteShapeLeavesNoFringeOnWhite) {
    folder.AddDrawing("cloud", R"(<circle cx="20" cy="20" r="20" fill="white"/>)");
    Paint([&] {
        painter.FillGradient(Vec2(400), MakeAffine(centre), Rgb(white), Rgb(white));
        // The circle is 225 units across and its edge lies about 56 pixels from the centre, inside
        // the area checked. Dark colour from the transparent surroundings would show there after
        // smoothing.
        painter.DrawSprite("cloud", Vec2(90), 0, MakeAffine(centre, 0, Vec2(2.5F)), Color(1));
    });

    for (int y = -70; y < 70; ++y) {
        for (int x = -70; x < 70; ++x) ASSERT_THAT(At(x, y), IsAbout(white)) << x << ", " << y;
    }
}

TEST_F(PainterTest, ALetterIsCentredOnItsPenAndFadesAsOneWithItsOutline) {
    // The advance is for a size of 1. Starting half the scaled width to the left puts the middle
    // of the letter on the centre.
    const engine::Painter::Glyph letter[] = {{'I', {-painter.Advance('I') * 200 / 2, 0}}};
    const auto paintWithTint = [&](Color tint) {
        Paint([&] { painter.DrawGlyphs(letter, {200, Rgb(green), 20, Rgb(red), tint}, MakeAffine(centre)); });
    };
    // Walks inwards from 60 pixels and returns the outermost distance at which exactly this colour
    // appears, or 0 if it is not met.
    const auto reach = [&](int across, int down, int color) {
        int steps = 60;
        while (steps > 0 && At(steps * across, steps * down) != color) --steps;
        return steps;
    };

    paintWithTint(Color(1));
    EXPECT_NEAR(reach(0, 1, green), reach(0, -1, green), 2);
    for (const glm::ivec2 way : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
        // The outline of 20 units is 10 pixels wide at half scale.
        EXPECT_NEAR(reach(way.x, way.y, red) - reach(way.x, way.y, green), 10, 1);
    }

    paintWithTint({1, 1, 1, 0.5F});
    // Half of green over black. If the letter and its outline faded separately, the red beneath
    // would shine through.
    EXPECT_THAT(At(0, 0), IsAbout(0x008000));
}

TEST_F(PainterTest, TheTypefacesKerningIsFound) {
    EXPECT_LT(painter.Kerning('A', 'V'), -0.01);
    EXPECT_NEAR(painter.Kerning('H', 'H'), 0, 0.005);
}

TEST_F(PainterTest, SpritesAreKeptUntilANewScaleHasSettled) {
    PaintSprite("flag", Vec2(200));
    // Replaces the file behind a sprite that has been drawn already, so the colour tells whether
    // the picture was kept or made anew.
    folder.AddDrawing("flag", R"(<rect width="40" height="40" fill="#00FF00"/>)");
    PaintSprite("flag", Vec2(200));
    EXPECT_EQ(At(-5, 0), red);

    // The lower height changes the scale from 0.5 to about 0.47. The old picture is stretched
    // while the scale settles, and the frame after that loads the green one.
    output->h = 900;  // As when the window's lower edge is dragged up.
    for (int frame = 0; frame < SdlPainter::framesToSettle; ++frame) PaintSprite("flag", Vec2(200));
    EXPECT_THAT(At(-5, 0), IsAbout(red));
    PaintSprite("flag", Vec2(200));
    EXPECT_EQ(At(-5, 0), green);
}

TEST_F(PainterTest, ATextIsKeptWhileOnShowAndDroppedOnceItIsNot) {
    Typeface typeface(folder.Open().Typeface());
    TextCache texts(*renderer, typeface);
    const auto textureOf = [&](char32_t character) {
        const engine::Painter::Glyph letter[] = {{character, Vec2(0)}};
        return texts.Get(letter, {.size = 20}, 1)->texture.Handle();
    };
    int mark = 0;
    // The mark identifies the texture itself. A new one has no user data, even if it happens to
    // get the address of a freed one.
    for (const char32_t character : {'a', 'b'}) SDL_SetTextureUserData(textureOf(character), &mark);

    // Only 'a' is asked for in these frames, so 'b' has gone unused for all of them.
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(SDL_GetTextureUserData(textureOf('a')), &mark);
        texts.EndFrame();
    }
    EXPECT_EQ(SDL_GetTextureUserData(textureOf('b')), nullptr);
}

TEST_F(PainterTest, AScreenshotShowsTheWorldOrNamesTheSpriteThatIsMissing) {
    engine::World world;
    engine::SceneObject& canvas = world.Root().AddChild("canvas");
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::Gradient>(Vec2(1080, 1920), Rgb(green), Rgb(white));
    auto& image = canvas.Add<engine::Image>("flag", Vec2(1080));
    Screenshots screenshots(folder.Open(), {540, 960});
    const auto file = folder.Path() / "shot.png";

    screenshots.Save(world, file);
    const auto loaded = Own(IMG_Load(file.c_str()), "load");
    // ColorAt needs this byte order, whatever format the file was loaded in.
    const auto shot = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert");
    ASSERT_EQ(glm::ivec2(shot->w, shot->h), glm::ivec2(540, 960));
    EXPECT_THAT(ColorAt(*shot, 0, 0), IsAbout(green));
    EXPECT_THAT(ColorAt(*shot, 539, 480), IsAbout(blue));

    // The name is checked when the sprite is painted, and the error gives the path of the file.
    image.sprite = "misspelt";
    EXPECT_THAT([&] { screenshots.Save(world, file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("art/misspelt.svg")));
}

}  // namespace
}  // namespace platform
