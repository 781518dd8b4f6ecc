/*
 * Feeds key codes and text events to NameInput and checks what arrives in the NameText behind it.
 * Field joins the two and counts refusals and mode changes through the hooks. A table of key
 * sequences covers the composing of Hangul; the tests after it cover switching modes, the keys
 * left to the scene, characters the font lacks and a full field. Most checks look at both the
 * committed text and the pre-edit, the syllable still open to change.
 */
#include "front/users/name_input.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/messages.h"
#include "platform/text_renderer.h"
#include "support/files.h"

namespace {

// A field's text with the game's input on it, counting what the input reports.
struct Field {
    // Declared before input because members are built in this order and input works on this text.
    // The limit is 24 bytes, where a Hangul syllable counts two and not the three of its UTF-8
    // form.
    NameText text{24};
    int refusals = 0;
    int modeChanges = 0;
    NameInput input{text, Hooks()};

    NameInput::Hooks Hooks() {
        NameInput::Hooks hooks;
        // The hooks capture this, so a Field must stay where it was made; a copy would go on
        // counting in the first one.
        hooks.refused = [this] { ++refusals; };
        hooks.modeChanged = [this](NameInput::Mode) { ++modeChanges; };
        hooks.canDraw = [](uint32_t code) {
            return platform::TextRenderer::Default().Covers(code);
        };
        return hooks;
    }

    // Keys by a US keyboard's characters: a letter at its place (capital: with Shift), '<' for
    // Backspace, a space or a digit as themselves.
    void Keys(const std::string& keys) {
        for (const char c : keys) {
            if (c == '<') {
                input.OnKeyDown(platform::VK_BACK, 0, false, false);
            } else if (std::isalpha(static_cast<unsigned char>(c))) {
                const int letter = std::toupper(static_cast<unsigned char>(c));
                // Shift is worked out from the capital: 'R' sends the key R with Shift down, 'r'
                // the same key without it.
                input.OnKeyDown(letter, letter, std::isupper(static_cast<unsigned char>(c)) != 0,
                                false);
            } else {
                // Space and the digits have key codes equal to their characters. So has \x25 in
                // the table below, which is the code of the left arrow.
                input.OnKeyDown(c, 0, false, false);
            }
        }
    }
};

struct ComposeCase {
    const char* name;
    const char* keys;
    std::string stored;   // the text with the syllable still being composed
    std::string preedit;  // that syllable
};

class HangulTyping : public testing::TestWithParam<ComposeCase> {};

TEST_P(HangulTyping, ComposesTheTwoSetKeysIntoSyllables) {
    Field f;
    f.Keys(GetParam().keys);
    EXPECT_EQ(f.text.Stored(), GetParam().stored);
    EXPECT_EQ(f.text.Preedit(), GetParam().preedit);
    EXPECT_EQ(f.refusals, 0);
}

// In "dkswk" ㄴ and ㅈ can stand together as a double final, but the vowel ㅏ takes ㅈ along and
// leaves 안 and 자. In "dkssud<<<<" the first two Backspaces turn 녕 into 녀 and then ㄴ, the third
// removes ㄴ, and the fourth takes the finished 안 whole. The left arrow in "ak\x25r" finishes 마 and
// moves before it, so ㄱ lands in front.
INSTANTIATE_TEST_SUITE_P(
    Keys, HangulTyping,
    testing::Values(ComposeCase{"AFinalMovesToTheNextSyllable", "dkssud", "안녕", "녕"},
                    ComposeCase{"MinJi", "alswl", "민지", "지"},
                    ComposeCase{"BackspaceTakesJamoOffThePreedit", "dkssud<<", "안ㄴ", "ㄴ"},
                    ComposeCase{"BackspaceThenTakesWholeCharacters", "dkssud<<<<", "", ""},
                    ComposeCase{"RetypedAfterBackspace", "alswl<<wl", "민지", "지"},
                    ComposeCase{"AVowelAlone", "k", "ㅏ", "ㅏ"},
                    ComposeCase{"AConsonantAlone", "r", "ㄱ", "ㄱ"},
                    ComposeCase{"ShiftDoublesAConsonant", "Rk", "까", "까"},
                    ComposeCase{"ShiftedVowel", "dO", "얘", "얘"},
                    ComposeCase{"ADoubleFinal", "ekfr", "닭", "닭"},
                    ComposeCase{"ADoubleFinalSplitsBeforeAVowel", "dkswk", "안자", "자"},
                    ComposeCase{"ACompoundVowel", "rhks", "관", "관"},
                    ComposeCase{"TwoSyllablesAndAThird", "gksrmfdl", "한글이", "이"},
                    ComposeCase{"SpaceAndDigitsFinishTheSyllable", "tkfkd 1", "사랑 1", ""},
                    ComposeCase{"ArrowsFinishTheSyllableBeforeMoving", "ak\x25r", "ㄱ마", "ㄱ"}),
    [](const testing::TestParamInfo<ComposeCase>& info) { return info.param.name; });

TEST(NameInputTest, TheHangulKeyRightAltAndShiftSpaceSwitchModesFinishingTheSyllable) {
    Field f;
    EXPECT_FALSE(f.input.WantsTextInput()) << "한 mode keeps the desktop's input method away";
    f.Keys("ak");
    f.input.OnKeyDown(platform::VK_HANGUL, 0, false, false);
    EXPECT_EQ(f.input.GetMode(), NameInput::Mode::kLatin);
    EXPECT_TRUE(f.input.WantsTextInput());
    EXPECT_EQ(f.text.Text(), "마") << "the pre-edit was committed";
    EXPECT_EQ(f.text.Preedit(), "");
    // This key press must add nothing: the text checked below holds only the b that came through
    // OnTextInput.
    f.Keys("a");  // letters come as text in 영 mode
    f.input.OnTextInput("b");
    EXPECT_EQ(f.text.Text(), "마b");
    f.input.OnKeyDown(platform::VK_MENU, 0, false, true);  // Right Alt
    EXPECT_EQ(f.input.GetMode(), NameInput::Mode::kHangul);
    f.input.OnKeyDown(platform::VK_MENU, 0, false, false);  // Left Alt is no switch
    f.input.OnKeyDown(platform::VK_SPACE, 0, true, false);
    EXPECT_EQ(f.input.GetMode(), NameInput::Mode::kLatin);
    // One each for the Hangul key, Right Alt and Shift+Space. Left Alt added none.
    EXPECT_EQ(f.modeChanges, 3);
    EXPECT_FALSE(f.input.SetMode(NameInput::Mode::kLatin));
    EXPECT_EQ(f.text.Text(), "마b") << "no switch typed anything";
}

TEST(NameInputTest, ReturnAndEscapeGoToTheSceneReturnFinishingTheSyllable) {
    Field f;
    f.Keys("ak");
    // False hands the key on to the scene. The syllable is committed first, so the scene finds the
    // whole name in Text().
    EXPECT_FALSE(f.input.OnKeyDown(platform::VK_RETURN, 0, false, false));
    EXPECT_EQ(f.text.Text(), "마");
    EXPECT_FALSE(f.input.OnKeyDown(platform::VK_ESCAPE, 0, false, false));
    f.input.SetMode(NameInput::Mode::kLatin);
    f.input.OnTextEditing("가");
    EXPECT_TRUE(f.input.OnKeyDown(platform::VK_RETURN, 0, false, false))
        << "while the desktop's input method composes, Return is its own";
}

TEST(NameInputTest, CharactersTheFontCannotDrawAreRefusedWhateverWayTheyCome) {
    EXPECT_TRUE(platform::TextRenderer::Default().Covers(U'민'));
    EXPECT_FALSE(platform::TextRenderer::Default().Covers(0x1F600)) << "an emoji";
    Field f;
    f.input.SetMode(NameInput::Mode::kLatin);
    f.input.OnTextInput("민\U0001F600a\u2603");
    EXPECT_EQ(f.text.Text(), "민a");
    // The emoji and the snowman are both dropped, yet one piece of text reports one refusal,
    // however many of its characters fail.
    EXPECT_EQ(f.refusals, 1);
    f.input.OnTextEditing("\U0001F600지");
    EXPECT_EQ(f.text.Preedit(), "지") << "a pre-edit shows only what can be drawn";
}

TEST(NameInputTest, AFullFieldRefusesANewSyllableButTakesAFinalOnTheLast) {
    Field f;
    f.Keys(Repeat("ak", 12));  // 마 x 12: the 24-byte limit
    ASSERT_EQ(f.text.Stored(), Repeat("마", 12));
    // ㄴ becomes the final of the last 마, and 만 takes the same two bytes, so it fits.
    f.Keys("s");
    EXPECT_EQ(f.refusals, 0);
    EXPECT_EQ(f.text.Preedit(), "만");
    f.Keys("k");  // ㄴ would start a thirteenth syllable
    EXPECT_EQ(f.refusals, 1);
    EXPECT_EQ(f.text.Stored(), Repeat("마", 11) + "만");
    // ㄱ cannot join ㄴ in a double final, so it too would need a thirteenth syllable.
    f.Keys("r");
    EXPECT_EQ(f.refusals, 2);
    // Backspace turns 만 back into 마; the vowel that follows cannot join ㅏ and is refused as the
    // start of a new syllable.
    f.Keys("<k");  // the refused keys left the syllable as it was: ㄴ comes off
    EXPECT_EQ(f.refusals, 3);
    EXPECT_EQ(f.text.Stored(), Repeat("마", 12));
    f.Keys(" ");
    EXPECT_EQ(f.refusals, 4) << "a space does not fit either";
}

}  // namespace
