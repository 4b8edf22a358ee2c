/*
 * Checks the keyword editor form against a Settings record. The fixture writes a word list into
 * Settings and loads it, and each test then drives the form through edits, selection, Add,
 * Replace, Delete, the pending-edit step, OK and Cancel. The form works on its own copy of the
 * list, so Settings changes only when store is called. Which buttons are enabled depends on the
 * edit text, the selection, the list size and earlier button state, and the tests read all three
 * through one letter string.
 */
#include "alarms/AutoAlarmKeywords.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kanavo::test {
namespace {

class AutoAlarmKeywordsTest : public ::testing::Test {
protected:
    // Stored keyword slots are 1-based, so word k goes to slot k + 1; the count and the on flag
    // are set before load reads them, and on defaults to false.
    void loadWords(const std::vector<std::string>& words, bool on = false) {
        settings.AutoAlarmOn = on;
        settings.AutoAlarmCount = static_cast<int>(words.size());
        for (std::size_t k = 0; k < words.size(); ++k) {
            settings.AutoAlarmWords[k + 1] = words[k];
        }
        form.load(settings);
    }
    // Enabled buttons as "A" (add), "R" (replace), "D" (delete).
    std::string buttons() const {
        // The letters always come in the order A, R, D, so one string compare checks all three
        // buttons: Add and Delete without Replace reads "AD".
        return std::string(form.addEnabled() ? "A" : "") + (form.replaceEnabled() ? "R" : "") +
               (form.deleteEnabled() ? "D" : "");
    }

    Settings settings;
    AutoAlarmKeywords form;
};

TEST_F(AutoAlarmKeywordsTest, OpensOnTheStoredEntries) {
    loadWords({"футбол", "кино"}, true);
    EXPECT_EQ(form.lines(), (std::vector<std::string>{"футбол", "кино"}));
    EXPECT_EQ(form.selected(), 0);
    EXPECT_TRUE(form.applyAlways());
    EXPECT_EQ(buttons(), "D");

    // Reloading the same form with an empty list leaves no line to select, so the selection is -1
    // and even Delete is off.
    loadWords({});
    EXPECT_EQ(form.selected(), -1);
    EXPECT_EQ(buttons(), "");
}

TEST_F(AutoAlarmKeywordsTest, EditRule) {
    loadWords({"a", "b"});
    form.setEditText("x");
    EXPECT_EQ(buttons(), "ARD");
    form.setEditText("");
    EXPECT_EQ(buttons(), "D");

    // Without a selection a non-empty edit leaves Replace as it was, either way.
    form.setEditText("x");
    // Dropping the selection while Replace is on keeps it on through the next non-empty edit.
    form.select(-1);
    form.setEditText("xy");
    EXPECT_EQ(buttons(), "ARD");
    // Emptying the edit turns Replace off, and with no selection a new non-empty edit does not
    // turn it back on, so the buttons read "AD".
    form.setEditText("");
    form.setEditText("x");
    EXPECT_EQ(buttons(), "AD");
    form.replace(); // nothing selected: nothing happens
    EXPECT_EQ(form.lines(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AutoAlarmKeywordsTest, AddDeleteReplace) {
    loadWords({"a", "b", "c"});
    form.setEditText("d");
    // Add appends the edit text, selects the new line at index 3 and empties the edit, which turns
    // Add and Replace off; Replace then overwrites the selected line and keeps its edit text.
    form.add();
    EXPECT_EQ(form.lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(form.selected(), 3);
    EXPECT_EQ(form.editText(), "");
    EXPECT_EQ(buttons(), "D");
    form.add(); // the edit is empty now: Add is disabled
    EXPECT_EQ(form.lines().size(), 4u);

    form.select(1);
    form.setEditText("B");
    form.replace();
    EXPECT_EQ(form.lines(), (std::vector<std::string>{"a", "B", "c", "d"}));
    EXPECT_EQ(form.editText(), "B");

    form.remove(); // the line now at the place is selected
    EXPECT_EQ(form.lines(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(form.selected(), 1);
    // Removing index 2 of three lines leaves two, so the selection moves to the new last index, 1.
    form.select(2);
    form.remove(); // the last: the new last line
    EXPECT_EQ(form.selected(), 1);
    form.remove();
    form.remove();
    EXPECT_TRUE(form.lines().empty());
    EXPECT_EQ(form.selected(), -1);
    EXPECT_FALSE(form.deleteEnabled());
    form.remove(); // nothing selected, nothing to delete
}

TEST_F(AutoAlarmKeywordsTest, OkStoresWhatTheListShowsAndCancelNothing) {
    loadWords({"a"});
    form.setApplyAlways(true);
    form.setEditText(std::string(300, 'k'));
    EXPECT_EQ(form.editText().size(), 255u) << "held to what can be stored";
    form.add();
    // store writes the apply flag to AutoAlarmOn and the lines to 1-based slots, so the added line
    // lands in slot 2 after "a".
    form.store(settings);
    EXPECT_TRUE(settings.AutoAlarmOn);
    ASSERT_EQ(settings.AutoAlarmCount, 2);
    EXPECT_EQ(settings.AutoAlarmWords[2], std::string(255, 'k'));

    form.clear();
    EXPECT_TRUE(form.lines().empty());
    EXPECT_EQ(form.editText(), "");
    EXPECT_EQ(settings.AutoAlarmCount, 2) << "only OK stores";
}

TEST_F(AutoAlarmKeywordsTest, FullListTakesNoMoreSoNothingIsDroppedAtOk) {
    std::vector<std::string> words;
    for (int k = 0; k < AutoAlarmCapacity - 1; ++k) {
        words.push_back("w" + std::to_string(k));
    }
    loadWords(words);
    form.setEditText("last");
    // This Add brings the list to AutoAlarmCapacity lines, and the store below writes the last one
    // into slot AutoAlarmCapacity, the top 1-based slot.
    form.add();
    ASSERT_EQ(form.lines().size(), static_cast<std::size_t>(AutoAlarmCapacity));
    form.setEditText("one too many");
    EXPECT_FALSE(form.addEnabled());
    form.add();
    EXPECT_EQ(form.lines().size(), static_cast<std::size_t>(AutoAlarmCapacity));
    form.store(settings);
    EXPECT_EQ(settings.AutoAlarmCount, AutoAlarmCapacity);
    EXPECT_EQ(settings.AutoAlarmWords[AutoAlarmCapacity], "last");

    form.remove(); // room again for the edit's text
    EXPECT_TRUE(form.addEnabled());
}

TEST_F(AutoAlarmKeywordsTest, OkTakesTheTextLeftInTheEdit) {
    using Pending = AutoAlarmKeywords::PendingEdit;
    struct Case {
        const char* name;
        std::vector<std::string> stored;
        int select; // -1: leave the selection as loaded
        std::string edit;
        bool replaceFirst;
        Pending result;
        std::vector<std::string> lines;
    };
    // Text the list already holds is not added again and gives Nothing. That includes the line
    // Replace has just written. Only new non-empty text gives Added, and the store after each case
    // shows it reaches Settings.
    const std::vector<Case> cases = {
        {"typed without Add", {"a"}, -1, "футбол", false, Pending::Added, {"a", "футбол"}},
        {"into an empty list", {}, -1, "кино", false, Pending::Added, {"кино"}},
        {"nothing typed", {"a"}, -1, "", false, Pending::Nothing, {"a"}},
        {"after Replace", {"a", "b"}, 1, "B", true, Pending::Nothing, {"a", "B"}},
        {"a line the list holds", {"a", "b"}, -1, "b", false, Pending::Nothing, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadWords(c.stored);
        if (c.select >= 0) {
            form.select(c.select);
        }
        form.setEditText(c.edit);
        if (c.replaceFirst) {
            form.replace();
        }
        EXPECT_EQ(form.addPendingEdit(), c.result);
        EXPECT_EQ(form.lines(), c.lines);
        form.store(settings);
        EXPECT_EQ(settings.AutoAlarmCount, static_cast<int>(c.lines.size()));
    }
}

TEST_F(AutoAlarmKeywordsTest, AFullListKeepsTheTextLeftInTheEdit) {
    std::vector<std::string> words;
    for (int k = 0; k < AutoAlarmCapacity; ++k) {
        words.push_back("w" + std::to_string(k));
    }
    loadWords(words);
    EXPECT_TRUE(form.full());
    form.setEditText("one too many");
    // A full list refuses the pending text but keeps it in the edit, so it is not lost; after one
    // remove the same call adds it and the list is full again.
    EXPECT_EQ(form.addPendingEdit(), AutoAlarmKeywords::PendingEdit::ListFull);
    EXPECT_EQ(form.editText(), "one too many");
    EXPECT_EQ(form.lines().size(), static_cast<std::size_t>(AutoAlarmCapacity));

    form.remove();
    EXPECT_FALSE(form.full());
    EXPECT_EQ(form.addPendingEdit(), AutoAlarmKeywords::PendingEdit::Added);
    EXPECT_EQ(form.lines().back(), "one too many");
    EXPECT_TRUE(form.full());
}

} // namespace
} // namespace kanavo::test
