// The settings file text and reading it back.
#include "model/settings_json.h"

#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// Pins down the text that `write_settings_json` produces and what `read_settings_json` makes of
// it. The expected text is compared whole for default settings and in pieces for filled maps, so
// spacing, field order and number format all count. Bad input must come back as an error with its
// exact message and position. The round trip then joins the two functions: random settings are
// written, read, compared with `settings_equal` and written again.
constexpr const char* kDefaultText = R"({
  "dark_mode": true,
  "reduce_motion": false,
  "brand": "Generic",
  "game_vel_threshold": 0,
  "retrigger_ms": 35.0,
  "zone_double_ms": 15.0,
  "crosstalk_ms": 25.0,
  "crosstalk_ratio": 0.45,
  "game": "Custom",
  "windows": {},
  "hit_window_ms": 80.0,
  "song_speed_pct": 100.0,
  "pro_drums": true,
  "double_kick": false,
  "bindings_confirmed": false,
  "notes": {},
  "midi_in": "",
  "midi_thru": ""
})";

TEST(SettingsJson, DefaultsAreWrittenByteForByte)
{
    // The raw string opens at the brace and closes at the brace, so the text has no line end
    // before or after it. Whole floats keep their `.0`, as in `35.0`, while the integer threshold
    // is a bare `0`.
    EXPECT_EQ(write_settings_json(Settings{}), kDefaultText);

    // The overload with an output string appends: what the caller already had in it must survive.
    std::string out = "kept:";
    write_settings_json(Settings{}, out);
    EXPECT_EQ(out, std::string("kept:") + kDefaultText);
}

TEST(SettingsJson, MapsAreWrittenInKeyOrder)
{
    // Entries go in out of order on purpose. Notes must come out by number, 9, 38, 100; sorted as
    // text, "100" would come first.
    Settings s;
    s.windows[Game::Yarg] = {60.0, 75.5};
    s.windows[Game::CloneHero] = {70.0, 90.0};
    s.notes[100] = NoteSetup{std::nullopt, std::nullopt, ""};
    s.notes[38] = NoteSetup{Lane::Red, 20, "Snare head"};
    s.notes[9] = NoteSetup{Lane::Kick, std::nullopt, ""};
    const std::string text = write_settings_json(s);
    // The pattern starts and ends with a line end, so it matches whole lines, including the
    // indentation and the comma that leads to the next field.
    EXPECT_NE(text.find(R"(
  "windows": {
    "CloneHero": {
      "early": 70.0,
      "late": 90.0
    },
    "Yarg": {
      "early": 60.0,
      "late": 75.5
    }
  },
)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(
  "notes": {
    "9": {
      "lane": "Kick",
      "vel_threshold": null,
      "label": ""
    },
    "38": {
      "lane": "Red",
      "vel_threshold": 20,
      "label": "Snare head"
    },
    "100": {
      "lane": null,
      "vel_threshold": null,
      "label": ""
    }
  },
)"),
              std::string::npos)
        << text;
}

TEST(SettingsJson, RejectedFilesGiveNoSettings)
{
    // Columns count from 1 and point at the character where reading stopped. In the first case
    // column 33 is the brace that closes note 36, the first point where `label` is known to be
    // absent; in the second, column 18 is the closing quote of "roland". The last case gives the
    // fields as an array without names: eighteen values fit the eighteen fields, and column 84 is
    // the extra `1`.
    const struct { const char* text; const char* error; } cases[] = {
        {R"({"notes": {"36": {"lane": "Kick"}}})", "missing field `label` at line 1 column 33"},
        {R"({"brand": "roland"})",
         "unknown variant `roland`, expected one of `Generic`, `Roland`, `Alesis`, `Yamaha`, `Simmons` at line 1 "
         "column 18"},
        {R"({"midi_in": null})", "invalid type: null, expected a string at line 1 column 16"},
        {"[true,false,\"Generic\",0,35,15,25,0.45,\"Custom\",{},80,100,true,false,false,{},\"\",\"\",1]",
         "trailing characters at line 1 column 84"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = read_settings_json(c.text);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().to_text(), c.error);
    }
}

// Valid UTF-8 text of a few random code points, controls and quotes included.
std::string random_text(std::mt19937_64& rng)
{
    // Each pick is a complete encoded character, so joining them in any order cannot cut a
    // sequence in half.
    static constexpr std::string_view kPicks[] = {"\x01", "\t", "\n", "\x1f", "\"", "\\", "/", "a", "Z", " ", "\x7f",
                                                  "\u00e9", "\u30dd", "\U0001f941"};
    std::string out;
    const size_t n = rng() % 6;
    for (size_t i = 0; i < n; ++i) out += kPicks[rng() % std::size(kPicks)];
    return out;
}

// Any finite double: random bit patterns reach subnormals, huge values and -0.0.
double random_finite(std::mt19937_64& rng)
{
    for (;;) {
        const uint64_t bits = rng();
        double d = 0.0;
        std::memcpy(&d, &bits, sizeof d);
        // Infinities and NaN are drawn again. One result in four is swapped for a multiple of 1/8
        // from 0 to 249.875, since random bits hardly ever give such short numbers.
        if (std::isfinite(d)) return rng() % 4 == 0 ? static_cast<double>(rng() % 2000) / 8.0 : d;
    }
}

TEST(SettingsJson, WrittenSettingsReadBackEqual)
{
    // The fixed seed repeats the same 300 rounds on each run. Adding or moving a draw changes all
    // the values after it.
    std::mt19937_64 rng(20240611);
    for (int round = 0; round < 300; ++round) {
        Settings s;
        s.dark_mode = rng() % 2;
        s.reduce_motion = rng() % 2;
        s.brand = static_cast<Brand>(rng() % kBrandCount);
        s.game_vel_threshold = static_cast<uint8_t>(rng());
        s.retrigger_ms = random_finite(rng);
        s.zone_double_ms = random_finite(rng);
        s.crosstalk_ms = random_finite(rng);
        s.crosstalk_ratio = random_finite(rng);
        s.game = static_cast<Game>(rng() % kGameCount);
        for (int g = 0; g < kGameCount; ++g)
            if (rng() % 2) s.windows[static_cast<Game>(g)] = {random_finite(rng), random_finite(rng)};
        s.hit_window_ms = random_finite(rng);
        s.song_speed_pct = random_finite(rng);
        s.pro_drums = rng() % 2;
        s.double_kick = rng() % 2;
        s.bindings_confirmed = rng() % 2;
        // Up to five notes are drawn, and a repeated number overwrites the earlier one. Lane and
        // threshold are sometimes left unset, so null is covered too.
        for (size_t n = rng() % 6; n > 0; --n) {
            NoteSetup setup;
            if (rng() % 3) setup.lane = static_cast<Lane>(rng() % kLaneCount);
            if (rng() % 2) setup.vel_threshold = static_cast<uint8_t>(rng());
            setup.label = random_text(rng);
            s.notes[static_cast<uint8_t>(rng())] = setup;
        }
        s.midi_in = random_text(rng);
        s.midi_thru = random_text(rng);

        const std::string text = write_settings_json(s);
        auto back = read_settings_json(text);
        ASSERT_TRUE(back.ok()) << back.error().to_text() << "\n" << text;
        EXPECT_TRUE(settings_equal(back.value(), s)) << text;
        // `settings_equal` takes 0.0 and -0.0 as equal; comparing the second text with the first
        // also notices a sign lost on reading.
        EXPECT_EQ(write_settings_json(back.value()), text);
    }
}

TEST(SettingsJson, NonFiniteFloatsAreWrittenAsNullAndRejectedOnRead)
{
    Settings s;
    s.retrigger_ms = INFINITY;
    const std::string text = write_settings_json(s);
    EXPECT_NE(text.find("\"retrigger_ms\": null,"), std::string::npos);
    auto back = read_settings_json(text);
    ASSERT_FALSE(back.ok());
    EXPECT_EQ(back.error().to_text(), "invalid type: null, expected f64 at line 6 column 22");
}

}  // namespace
}  // namespace stickwise
