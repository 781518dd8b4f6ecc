// The yes and no buttons and the save and leave questions that several screens share.

#include "kit/widgets.h"
#include "pipeline/registry.h"
#include "screens/panels.h"

namespace {

using kit::ButtonState;
using kit::Hue;

using kit::kTwoStates;

// Nothing refers to this constant; its constructor alone files the drawing with the registry. A
// path absent from the manifest becomes a registration problem, which stops the tool.
const datagen::PictureRegistrar kYes("Data\\Common\\MB_YesBtn.bmp", [](const manifest::Entry&,
                                                                       kit::Surface& s) {
    // The same state list serves kNo below, so a change to it affects both sheets.
    kit::DrawButtonSheet(s, kit::Labelled(Hue::Green, "네"), kTwoStates);
});
const datagen::PictureRegistrar kNo("Data\\Common\\MB_NoBtn.bmp", [](const manifest::Entry&,
                                                                     kit::Surface& s) {
    kit::DrawButtonSheet(s, kit::Labelled(Hue::Orange, "아니요"), kTwoStates);
});
const datagen::PictureRegistrar kSave("Data\\Common\\MB_Save.bmp", [](const manifest::Entry&,
                                                                      kit::Surface& s) {
    // The line break is part of the text and separates the news from the question.
    screens::DrawQuestionPanel(s, Hue::Sky, "친구들 기록이 바뀌었어요.\n저장할까요?",
                               cast::Peeker::Lumo);
});
const datagen::PictureRegistrar kEnd("Data\\Common\\MB_END.bmp", [](const manifest::Entry&,
                                                                    kit::Surface& s) {
    // Shares its panel function with the save question; hue, words and peeking character are what
    // differ.
    screens::DrawQuestionPanel(s, Hue::Orange, "오늘은 그만 놀까요?", cast::Peeker::Tavi);
});

}  // namespace
