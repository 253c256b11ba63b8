/*
 * Checks a log that keeps coloured lines, newest first, each with a day and a time within that
 * day. Plain lines enter through add and signed amounts through addBooking, which either grows the
 * front line or starts another, depending on the booking remembered from before; the order of
 * calls inside a test therefore decides how many lines it expects. serialize and deserialize carry
 * the lines through a text built on two separator bytes, and the reader has to cope with damaged
 * input. The last test follows the revision and added counters across changes. No test shares a
 * log with another.
 */
#include "game/message_log.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using game::MessageLog;

// Takes three bytes in UTF-8, so a test for the sign alone has to compare substr(0, 3), not one
// character.
std::string const kMinus = "\xe2\x88\x92";  // U+2212

TEST(MessageLogTest, BookingText) {
    EXPECT_EQ(MessageLog::bookingText("Mehl", 4, "gemahlen"), "+4 Mehl \xc2\xb7 gemahlen");
    EXPECT_EQ(MessageLog::bookingText("G", -120, ""), kMinus + "120 G");
    EXPECT_EQ(MessageLog::bookingText("Holz", -1, "x").substr(0, 3), kMinus);
    EXPECT_EQ(MessageLog::bookingText("G", 1234567, ""), "+1234567 G");
    // The smallest int, written as a difference because 2147483648 does not fit an int literal.
    // Its magnitude does not fit an int either, so the digits cannot come from negating the amount
    // as an int.
    EXPECT_EQ(MessageLog::bookingText("G", -2147483647 - 1, ""), kMinus + "2147483648 G");
}

TEST(MessageLogTest, AddKeepsNewestFirstAndAtMostAThousand) {
    MessageLog log;
    // An empty text is dropped whatever the colour, day and time are.
    log.add("", 0xffffffffu, 1, 0.5f);
    EXPECT_TRUE(log.entries.empty());
    for (int i = 0; i < 1000; ++i) log.add("line " + std::to_string(i), 0xff000000u, i, 0.1f);
    ASSERT_EQ(log.entries.size(), 1000u);
    EXPECT_EQ(log.entries.front().text, "line 999");
    EXPECT_EQ(log.entries.back().text, "line 0");
    log.add("newest", 0xff123456u, 7, 0.25f);
    ASSERT_EQ(log.entries.size(), 1000u);
    EXPECT_EQ(log.entries.front().text, "newest");
    EXPECT_EQ(log.entries.front().colour, 0xff123456u);
    EXPECT_EQ(log.entries.front().day, 7);
    EXPECT_EQ(log.entries.front().time, 0.25f);
    EXPECT_EQ(log.entries.back().text, "line 1");
}

TEST(MessageLogTest, BookingsMergeOnlyWithinOneMomentAndOneSide) {
    MessageLog log;
    log.addBooking("Mehl", 0, "gemahlen", 1, 2, 0.5f);
    EXPECT_TRUE(log.entries.empty());

    log.addBooking("Mehl", 2, "gemahlen", 0xff96c3ebu, 2, 0.5f);
    // 2 + 3 gives "+5" in the same line although the colours differ: colour takes no part in
    // deciding whether bookings merge.
    log.addBooking("Mehl", 3, "gemahlen", 0xffbeaa96u, 2, 0.5f);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries.front().text, "+5 Mehl \xc2\xb7 gemahlen");
    EXPECT_EQ(log.entries.front().colour, 0xff96c3ebu);  // the first booking's colour stays

    log.addBooking("Mehl", -1, "gemahlen", 3, 2, 0.5f);  // other side of zero
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries.front().text, kMinus + "1 Mehl \xc2\xb7 gemahlen");
    log.addBooking("Mehl", -4, "gemahlen", 3, 2, 0.5f);
    EXPECT_EQ(log.entries.front().text, kMinus + "5 Mehl \xc2\xb7 gemahlen");

    // Any difference in label, note, day or time starts a new line.
    log.addBooking("Mehl", -1, "gekauft", 3, 2, 0.5f);
    log.addBooking("Brot", -1, "gekauft", 3, 2, 0.5f);
    log.addBooking("Brot", -1, "gekauft", 3, 3, 0.5f);
    // Would be saved as 0.5000, the same as the booking before it, yet it gets its own line: the
    // moment is compared unrounded.
    log.addBooking("Brot", -1, "gekauft", 3, 3, 0.50001f);
    // The two lines from above, +5 and the minus line that grew from 1 to 5, plus one for each of
    // the four bookings that differ from the one before in a single field.
    EXPECT_EQ(log.entries.size(), 6u);
}

TEST(MessageLogTest, MergedBookingStopsAtTheEndsOfInt) {
    MessageLog log;
    log.addBooking("G", 2147483647, "", 0xff78d26eu, 1, 0.5f);
    // The sum would be 2147483648, one past int. It is held at 2147483647, and the booking still
    // counts as merged, so no second line appears.
    log.addBooking("G", 1, "", 0xff78d26eu, 1, 0.5f);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].text, "+2147483647 G");
    log.addBooking("G", -2147483647 - 1, "", 0xffe1826eu, 1, 0.5f);
    log.addBooking("G", -5, "", 0xffe1826eu, 1, 0.5f);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].text, kMinus + "2147483648 G");
}

TEST(MessageLogTest, BookingOnEmptiedLogNeverMerges) {
    MessageLog log;
    log.addBooking("G", 10, "", 1, 1, 0.2f);
    // Empties the list directly, without the log's own clear(), so the remembered booking still
    // matches the next one. The merge must also see that there is no front line left to grow; the
    // result is "+10 G", not "+20 G".
    log.entries.clear();
    log.addBooking("G", 10, "", 1, 1, 0.2f);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries.front().text, "+10 G");
}

// A plain line between two equal bookings of one moment keeps its own text,
// and the second booking gets a line of its own.
TEST(MessageLogTest, PlainLineEndsTheMerge) {
    MessageLog log;
    log.addBooking("Holz", 2, "geerntet", 1, 4, 0.75f);
    // Shares day and time with both bookings, so only its place between them can stop the merge.
    log.add("🌟 Level!", 2, 4, 0.75f);
    log.addBooking("Holz", 3, "geerntet", 1, 4, 0.75f);
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].text, "+3 Holz \xc2\xb7 geerntet");
    EXPECT_EQ(log.entries[1].text, "🌟 Level!");
    EXPECT_EQ(log.entries[2].text, "+2 Holz \xc2\xb7 geerntet");

    // A load forgets the remembered booking as well.
    MessageLog other;
    other.addBooking("Holz", 2, "geerntet", 1, 4, 0.75f);
    // The loaded line has the booking's day 4 and time 0.75, so a booking still remembered after
    // the load would overwrite the saved text. The literals are split because a hex escape takes
    // in every hex digit that follows: "\x1f1" would be read as one escape.
    other.deserialize(std::string("4\x1f") + "0.7500\x1f" "1\x1f" "Gespeicherte Zeile\x1e");
    other.addBooking("Holz", 2, "geerntet", 1, 4, 0.75f);
    ASSERT_EQ(other.entries.size(), 2u);
    EXPECT_EQ(other.entries[1].text, "Gespeicherte Zeile");
}

TEST(MessageLogTest, SeparatorBytesCannotForgeRecords) {
    MessageLog log;
    // Left as it is, this text would end its own record at \x1e and continue with a complete
    // second one for day 9.
    log.add(std::string("evil\x1e" "9\x1f" "0.5\x1f" "1\x1f" "forged"), 5, 1, 0.5f);
    log.addBooking(std::string("A\x1f" "B"), 1, std::string("n\x1e"), 5, 1, 0.5f);
    // Merges with the call before, which gives +2; the separators in label and note do not disturb
    // the comparison.
    log.addBooking(std::string("A\x1f" "B"), 1, std::string("n\x1e"), 5, 1, 0.5f);
    for (auto const& e : log.entries) {
        EXPECT_EQ(e.text.find('\x1e'), std::string::npos);
        EXPECT_EQ(e.text.find('\x1f'), std::string::npos);
    }
    MessageLog back;
    back.deserialize(log.serialize());
    // Two lines out, two lines back: each separator byte became one space, even the one at the end
    // of the note.
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0].text, "+2 A B \xc2\xb7 n ");
    EXPECT_EQ(back.entries[1].text, "evil 9 0.5 1 forged");
}

// The game's lines are short; a save's line of a million bytes is cut, the
// same way a line added in play would be, never inside a character.
TEST(MessageLogTest, TextsAreCutToTheLengthOfALine) {
    std::string utf8 = "a";
    // The single "a" in front puts every "ä" at an odd offset. The one starting at byte 999 ends
    // at byte 1000, so a cut after 1000 bytes would halve it; the text ends at 1 + 499 * 2 = 999
    // instead.
    for (int i = 0; i < 600; ++i) utf8 += "\xc3\xa4";  // "ä", two bytes each
    MessageLog log;
    log.deserialize("1\x1f" "0.5\x1f" "1\x1f" + utf8 + "\x1e" "2\x1f" "0.5\x1f" "1\x1f" + std::string(5000000, 'b'));
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].text, utf8.substr(0, 999)) << "cut before the split character";
    EXPECT_EQ(log.entries[1].text, std::string(MessageLog::kMaxTextBytes, 'b'));
    log.add(utf8, 1, 1, 0.5f);
    EXPECT_EQ(log.entries.front().text, utf8.substr(0, 999));
    MessageLog back;
    back.deserialize(log.serialize());
    // Text that was cut once is not cut again, so saving and loading it repeatedly changes
    // nothing.
    EXPECT_EQ(back.serialize(), log.serialize());
}

TEST(MessageLogTest, SaveFormRoundTrip) {
    MessageLog log;
    log.add("älteste", 0xffffffffu, 3, 0.25f);
    log.addBooking("G", -120, "gekauft", 0xffe1826eu, 12, 0.123456f);
    log.add("neueste", 0xff00ff00u, -2, 0.99999f);

    std::string saved = log.serialize();
    // One record is day, time with four decimals, colour as an unsigned decimal number and text,
    // divided by \x1f and ended by \x1e. Records are written newest first, so the oldest line is
    // the tail of the save.
    std::string oldest = std::string("3\x1f" "0.2500\x1f" "4294967295\x1f" "älteste\x1e");
    ASSERT_GE(saved.size(), oldest.size());
    EXPECT_EQ(saved.substr(saved.size() - oldest.size()), oldest);
    // 0.99999 rounds up to 1.0000, so the reader has to accept 1.0 as a time or a line from the
    // very end of a day would be lost on loading.
    EXPECT_EQ(saved.substr(0, 10), std::string("-2\x1f" "1.0000\x1f"));

    MessageLog back;
    // A load replaces what the log holds; this line must not appear among the three that come
    // back.
    back.add("wird ersetzt", 1, 1, 0.0f);
    back.deserialize(saved);
    ASSERT_EQ(back.entries.size(), 3u);
    EXPECT_EQ(back.entries[0].text, "neueste");
    EXPECT_EQ(back.entries[0].day, -2);
    EXPECT_EQ(back.entries[0].time, 1.0f);  // four decimals
    EXPECT_EQ(back.entries[1].text, kMinus + "120 G \xc2\xb7 gekauft");
    EXPECT_EQ(back.entries[1].day, 12);
    EXPECT_EQ(back.entries[1].time, 0.1235f);
    EXPECT_EQ(back.entries[1].colour, 0xffe1826eu);
    EXPECT_EQ(back.entries[2].colour, 0xffffffffu);
    // Times are already rounded to four decimals after the first save, so a second save is byte
    // for byte the same.
    EXPECT_EQ(back.serialize(), saved);

    MessageLog empty;
    EXPECT_EQ(empty.serialize(), "");
    back.deserialize("");
    EXPECT_TRUE(back.entries.empty());
}

TEST(MessageLogTest, ReaderSkipsBadRecordsAndStopsAtAThousand) {
    MessageLog log;
    std::string text;
    text += "1\x1f" "0.5\x1f" "7\x1e";                       // only two separators
    text += "2\x1f" "0.5\x1f" "7\x1f\x1e";                   // empty text
    text += "\x1e";                                          // empty record
    // A field that is no number reads as 0 and the record stays, unlike the numbers out of range
    // below, which drop theirs. Only the first three separators divide fields; a later \x1f
    // belongs to the text.
    text += "x3\x1f" "abc\x1f" "zz\x1f" "kaputt\x1f" "rest\x1e";  // numbers that do not parse
    // Numbers no log line can hold.
    text += "1\x1f" "0.5\x1f" "-1\x1f" "colour below 0\x1e";
    text += "1\x1f" "0.5\x1f" "4294967296\x1f" "colour beyond 32 bits\x1e";
    text += "99999999999\x1f" "0.5\x1f" "7\x1f" "day beyond int\x1e";
    text += "1\x1f" "1.5\x1f" "7\x1f" "time after the day\x1e";
    text += "1\x1f" "-0.25\x1f" "7\x1f" "time before the day\x1e";
    text += "4\x1f" "0.5\x1f" "9\x1f" "ohne Ende";           // no final separator
    log.deserialize(text);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].day, 0);
    EXPECT_EQ(log.entries[0].time, 0.0f);
    EXPECT_EQ(log.entries[0].colour, 0u);
    EXPECT_EQ(log.entries[0].text, "kaputt\x1f" "rest");
    EXPECT_EQ(log.entries[1].text, "ohne Ende");
    EXPECT_EQ(log.entries[1].day, 4);

    std::string many;
    // Records come newest first, so stopping after 1000 loses r1000 to r1199, the oldest lines.
    for (int i = 0; i < 1200; ++i) many += std::to_string(i) + "\x1f" "0.1000\x1f" "1\x1f" "r" + std::to_string(i) + "\x1e";
    log.deserialize(many);
    ASSERT_EQ(log.entries.size(), 1000u);
    EXPECT_EQ(log.entries.front().text, "r0");
    EXPECT_EQ(log.entries.back().text, "r999");
}

}  // namespace

namespace {

// Every change a cache must see raises the revision, also those that keep
// the count: a full log taking a line, a merged booking.
TEST(MessageLogTest, EveryChangeRaisesTheRevisionAndAdditionsAreCounted) {
    MessageLog log;
    for (int i = 0; i < 1000; ++i) log.add("line " + std::to_string(i), 0xffffffffu, 1, 0.1f);
    EXPECT_EQ(log.added(), 1000u);
    struct Step {
        char const* what;
        void (*change)(MessageLog&);
        std::uint64_t added;
    };
    // The steps run on one log and build on each other: the merged booking needs the equal one
    // directly before it, and the load meets a log already cleared, yet must still raise the
    // revision.
    Step const steps[] = {
        {"add to a full log", [](MessageLog& l) { l.add("new", 0xffffffffu, 2, 0.2f); }, 1},
        {"booking", [](MessageLog& l) { l.addBooking("Holz", 1, "", 0xffffffffu, 2, 0.3f); }, 1},
        {"merged booking", [](MessageLog& l) { l.addBooking("Holz", 2, "", 0xffffffffu, 2, 0.3f); }, 0},
        {"clear", [](MessageLog& l) { l.clear(); }, 0},
        {"load", [](MessageLog& l) { l.deserialize(MessageLog().serialize()); }, 0},
    };
    for (Step const& s : steps) {
        std::uint64_t const revision = log.revision(), added = log.added();
        s.change(log);
        EXPECT_GT(log.revision(), revision) << s.what;
        // added() never falls back: after the two additions it stays at 1002 through the clear and
        // the load, so a difference between two readings gives the number of lines added.
        EXPECT_EQ(log.added() - added, s.added) << s.what;
    }
    // Nothing added, nothing raised.
    std::uint64_t const revision = log.revision();
    log.add("", 0xffffffffu, 1, 0.0f);
    log.addBooking("Holz", 0, "", 0xffffffffu, 1, 0.0f);
    EXPECT_EQ(log.revision(), revision);
}

}  // namespace
