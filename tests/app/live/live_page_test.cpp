// The Live monitor page drawn headless: the input row, the replay control, the kit's preview and the
// repaints it asks for.
#include "app/live/live_page.h"

#include <cmath>

#include <gtest/gtest.h>

#include "app/live/kit/kit_layout.h"
#include "live_page_fixture.h"
#include "support/fake_connection.h"

namespace stickwise {
namespace {

using std::chrono::milliseconds;
using test::LivePageFixture;

TEST(LivePage, TheInputRowNarrowsBelow750Pixels)
{
    // The card's content is the page width less 36 px of margins.
    const struct { float content; float picker; std::string_view thru; } cases[] = {
        {749.0f, 381.0f, "Thru###thru"},
        {750.0f, 291.0f, "MIDI thru · Off###thru"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        LivePageFixture page(c.content + 36.0f);
        page.state.input_ports = {"TD-17"};
        page.state.settings.midi_in = "TD-17";
        page.run();
        const auto picker = page.item("input");
        ASSERT_TRUE(picker.has_value());
        EXPECT_FLOAT_EQ(picker->size().x, c.picker);
        EXPECT_FLOAT_EQ(picker->size().y, 36.0f);
        EXPECT_TRUE(picker->enabled);
        ASSERT_TRUE(page.item(c.thru).has_value());
        EXPECT_FLOAT_EQ(page.item(c.thru)->max.x, c.content + 18.0f);  // right-aligned in the card
        // The row's items share its centre line.
        EXPECT_FLOAT_EQ(page.item("Connect")->center().y, picker->center().y);
    }
}

TEST(LivePage, WithoutPortsThePickerIsDisabledAndTheHintShows)
{
    LivePageFixture page;
    page.run();
    EXPECT_FALSE(page.item("input")->enabled);
    EXPECT_TRUE(page.item("##refresh")->enabled);
    EXPECT_FALSE(page.item("Connect")->enabled);
    const float kit_top_with_hint = page.item("Drum kit##card")->min.y;

    page.state.input_ports = {"TD-17"};
    page.state.settings.midi_in = "TD-17";
    page.run();
    EXPECT_LT(page.item("Drum kit##card")->min.y, kit_top_with_hint);  // no hint line

    page.state.input_ports.clear();
    page.state.port_scan = PortScan::spawn([] { return PortLists{}; }).value();
    page.run();
    EXPECT_FALSE(page.item("##refresh")->enabled);  // while a scan runs
    EXPECT_FALSE(page.item("Connect")->enabled);
    EXPECT_LT(page.item("Drum kit##card")->min.y, kit_top_with_hint);  // nor while scanning
}

TEST(LivePage, ConnectAndDisconnectGoThroughTheServices)
{
    LivePageFixture page;
    page.state.input_ports = {"TD-17"};
    page.state.settings.midi_in = "TD-17";
    page.desktop.services.midi.connect = [](const std::string&, const std::optional<std::string>&)
        -> Result<MidiConnection> { return test::fake_connection(); };
    ASSERT_TRUE(page.click("Connect"));
    ASSERT_TRUE(page.state.midi.has_value());
    page.run();
    EXPECT_FALSE(page.item("input")->enabled);
    EXPECT_FALSE(page.item("MIDI thru · Off")->enabled);
    EXPECT_EQ(page.gui.last_frame().repaint_after_ms, 16.0);

    note_live_hit(page.state.live, LiveEvent{page.gui.now(), 0.0, 9, 38, 100, MidiKind::NoteOn});
    ASSERT_TRUE(page.click("Disconnect"));
    EXPECT_FALSE(page.state.midi.has_value());
    EXPECT_TRUE(page.state.live.notes.empty());
}

// A pad lit just now asks for a frame every 16 ms, and none once its 0.4 s have passed.
void expect_fade_then_idle(LivePageFixture& page)
{
    page.run();
    EXPECT_EQ(page.gui.last_frame().repaint_after_ms, 16.0);
    page.gui.advance(milliseconds(400));
    page.run();
    EXPECT_FALSE(page.gui.last_frame().repaint_after_ms.has_value());
}

class DemoPage : public testing::Test {
protected:
    DemoPage()
    {
        page_.state.settings.reduce_motion = true;
        page_.state.recording = test_take();
        page_.state.replay = start_replay(*page_.state.recording, page_.gui.now());
    }

    static Recording test_take()
    {
        Recording take;
        take.events = {{100, MidiKind::NoteOn, 9, 38, 90}, {120, MidiKind::NoteOn, 9, 38, 80}, {400, MidiKind::Cc, 9, 4, 60}};
        return take;
    }

    LivePageFixture page_;
};

TEST_F(DemoPage, ThePlayControlPausesResumesAndReplays)
{
    page_.run();
    ASSERT_TRUE(page_.item("Pause").has_value());
    EXPECT_EQ(page_.gui.last_frame().repaint_after_ms, 16.0);
    ASSERT_TRUE(page_.click("Pause"));
    EXPECT_FALSE(page_.state.replay->started.has_value());
    page_.run();
    ASSERT_TRUE(page_.item("Resume").has_value());
    ASSERT_TRUE(page_.click("Resume"));
    EXPECT_TRUE(page_.state.replay->started.has_value());

    page_.gui.advance(std::chrono::seconds(1));
    page_.run();
    ASSERT_TRUE(page_.item("Replay").has_value());
    EXPECT_EQ(page_.state.live.notes[38].hits, 2u);
    ASSERT_TRUE(page_.click("Replay"));
    EXPECT_TRUE(page_.state.live.notes.empty());
    page_.run();  // the first event is due on the next frame
    EXPECT_EQ(page_.state.live.notes[38].hits, 1u);

    ASSERT_TRUE(page_.click("View results"));
    EXPECT_EQ(page_.state.page, kResultsPage);
}

TEST_F(DemoPage, NoRepaintOnceTheFadesEndWithTheReplayPaused)
{
    page_.gui.advance(milliseconds(130));
    page_.run();  // both snare hits handed out
    ASSERT_TRUE(page_.click("Pause"));
    expect_fade_then_idle(page_);  // the snare still fades, then nothing
}

TEST(LivePage, AnIdleDisconnectedPageAsksForNoFrames)
{
    LivePageFixture page;
    page.run();
    page.run();
    EXPECT_FALSE(page.gui.last_frame().repaint_after_ms.has_value());

    page.click_at(page.item("Kick##pad")->center());  // a preview fades like a hit
    EXPECT_EQ(page.gui.last_frame().repaint_after_ms, 0.0);  // asked at once by the click
    expect_fade_then_idle(page);
}

TEST(LivePage, APreviewClickIsStrongerNearerThePadCentre)
{
    LivePageFixture page;
    page.run();
    const auto hi_hat = page.item("Hi-hat##pad");
    ASSERT_TRUE(hi_hat.has_value());
    page.click_at(hi_hat->center());
    ASSERT_TRUE(page.state.live.preview.has_value());
    EXPECT_EQ(page.state.live.preview->note, 42);
    // The toolkit keeps the pointer on whole pixels.
    const ImVec2 pixel(std::floor(hi_hat->center().x), std::floor(hi_hat->center().y));
    EXPECT_EQ(page.state.live.preview->velocity, preview_velocity(pixel, hi_hat->center(), hi_hat->size().x / 1.85f));
    EXPECT_GE(page.state.live.preview->velocity, 120);
    EXPECT_TRUE(page.state.live.notes.empty());  // a preview is no hit
    EXPECT_TRUE(page.state.live.recent_messages.empty());

    page.click_at({hi_hat->min.x + 1.0f, hi_hat->min.y + 1.0f});
    EXPECT_EQ(page.state.live.preview->velocity, 15);

    // Where the hi-hat's square lies over the snare's, the hi-hat takes the click.
    const auto snare = page.item("Snare##pad");
    page.click_at({(snare->min.x + hi_hat->max.x) / 2, (snare->min.y + hi_hat->max.y) / 2});
    EXPECT_EQ(page.state.live.preview->note, 42);

    // With a kit connected nothing previews.
    page.state.live.preview.reset();
    page.state.midi = test::fake_connection();
    page.click_at(hi_hat->center());
    EXPECT_FALSE(page.state.live.preview.has_value());
}

TEST(LivePage, TheActivityCardSwitchesViewsAndClears)
{
    LivePageFixture page;
    page.run();
    EXPECT_FALSE(page.item("##clear")->enabled);
    note_live_hit(page.state.live, LiveEvent{page.gui.now(), 0.0, 9, 38, 100, MidiKind::NoteOn});
    page.run();
    EXPECT_TRUE(page.item("##clear")->enabled);
    ASSERT_TRUE(page.click("Messages"));
    EXPECT_TRUE(page.state.live.show_messages);
    ASSERT_TRUE(page.click("##clear"));
    EXPECT_TRUE(page.state.live.notes.empty());
    EXPECT_TRUE(page.state.live.show_messages);
}

}  // namespace
}  // namespace stickwise
