// The message log's wrapped lines: what a change to the log rewraps, and that
// the lines always follow the texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/message_log.h"
#include "game/view/log_line_cache.h"
#include "gfx/gfx_test_env.h"
#include "gfx/paint.h"
#include "gfx/text.h"

namespace {

using game::LogLineCache;
using game::MessageLog;

std::string joined(LogLineCache const& cache, std::size_t i) {
    std::string out;
    for (std::string const& line : cache.lines(i)) out += (out.empty() ? "" : " ") + line;
    return out;
}

struct LogLineCacheTest : ::testing::Test {
    gfxtest::Env env;
    gfx::Paint paint;
    MessageLog log;
    LogLineCache cache;
    void update(float width = 400.0f) { cache.update(log, paint, width, 14.0f); }
};

TEST_F(LogLineCacheTest, AFullLogTakingALineWrapsItAloneAndShowsItOnTop) {
    for (int i = 0; i < 1000; ++i) log.add("Zeile " + std::to_string(i) + " mit etwas Text", 0xffffffffu, 1, 0.1f);
    update();
    EXPECT_EQ(cache.wrappedLast(), 1000u);
    update();
    EXPECT_EQ(cache.wrappedLast(), 0u);

    log.add("die neueste Meldung", 0xffffffffu, 2, 0.5f);
    update();
    EXPECT_EQ(cache.wrappedLast(), 1u);
    ASSERT_EQ(cache.size(), 1000u);
    EXPECT_EQ(joined(cache, 0), "die neueste Meldung");
    EXPECT_EQ(joined(cache, 1), "Zeile 999 mit etwas Text");
    EXPECT_EQ(joined(cache, 999), "Zeile 1 mit etwas Text");

    // A merged booking keeps the count and changes the newest text.
    log.addBooking("Holz", 1, "gesammelt", 0xffffffffu, 2, 0.6f);
    update();
    log.addBooking("Holz", 4, "gesammelt", 0xffffffffu, 2, 0.6f);
    update();
    EXPECT_EQ(cache.wrappedLast(), 1u);
    EXPECT_EQ(joined(cache, 0), MessageLog::bookingText("Holz", 5, "gesammelt"));
    EXPECT_EQ(joined(cache, 1), "die neueste Meldung");

    // A new width wraps everything again; a load and a clearing follow too.
    update(300.0f);
    EXPECT_EQ(cache.wrappedLast(), 1000u);
    MessageLog other;
    other.add("geladen", 0xffffffffu, 9, 0.9f);
    log.deserialize(other.serialize());
    update(300.0f);
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(joined(cache, 0), "geladen");
    log.clear();
    update(300.0f);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.rowLines(), 0u);
}

TEST_F(LogLineCacheTest, RowLinesCountAnEmptyTextAsOneLine) {
    log.add(std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z'), 0xffffffffu, 1, 0.1f);
    log.entries.push_front({1, 0.2f, "", 0xffffffffu});
    paint.textSize = 14.0f;
    float const width = paint.measureText(std::string(60, 'x')) + 2.0f;
    cache.update(log, paint, width, 14.0f);
    EXPECT_EQ(cache.lines(0).size(), 0u);
    EXPECT_EQ(cache.lines(1).size(), 3u);
    EXPECT_EQ(cache.rowLines(), 4u);
}

}  // namespace

namespace {

// The quick wrap gives gfx::wrapText's lines: short and long texts, a word
// wider than the line, doubled and trailing blanks, several widths.
TEST(WrapLogTextTest, GivesTheLinesOfTheGeneralWrap) {
    gfxtest::Env env;
    gfx::Paint paint;
    paint.textSize = 13.0f;
    std::string const sentence = "💰 +120 G · verkauft an den Händler am Markt, der heute gut gelaunt war und viel kaufte";
    std::vector<std::string> const texts = {
        "kurz", sentence, sentence + " " + sentence, std::string(300, 'x'), "zwei  Blanks  hier und  dort ", " vorne und hinten ",
        "Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz Holz"};
    for (float width : {40.0f, 90.0f, 150.0f, 233.0f, 400.0f, 939.52f})
        for (std::string const& t : texts)
            EXPECT_EQ(game::wrapLogText(paint, t, width), gfx::wrapText(paint, t, width)) << width << " " << t;
}

}  // namespace
