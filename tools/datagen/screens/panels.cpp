/*
 * Paints a question card in back-to-front order: the peeking head, the card that hides its lower
 * part, the hands over the card's edge, and last the message inside the returned card.
 */
#include "screens/panels.h"

#include <algorithm>

#include "kit/text.h"
#include "kit/widgets.h"

namespace screens {

kit::Box DrawPeekingCard(kit::Surface& s, kit::Hue border, cast::Peeker who, float peekX) {
    kit::Box card{2, kPeekRoom, s.Width() - 2, s.Height() - 2};
    float scale = std::clamp(s.Height() / 300.0f, 0.55f, 0.7f);
    kit::Vec head{s.Width() * peekX, kPeekRoom + 2.0f};
    cast::DrawPeekerHead(s, who, head, scale);
    kit::DrawCard(s, card, border);
    cast::DrawPeekerHands(s, who, head, scale);
    return card;
}

void DrawQuestionPanel(kit::Surface& s, kit::Hue border, const std::string& message,
                       cast::Peeker who, int messageBottom, int textSize) {
    kit::Box card = DrawPeekingCard(s, border, who);
    // Without a given limit the message ends three fifths down the card: in a 300 row picture the
    // card spans 34 to 298, so bottom is 192.
    int bottom = messageBottom > 0 ? messageBottom : card.y0 + card.Height() * 3 / 5;
    kit::TextStyle style{kit::Face::BodyBold, textSize, kit::kInk};
    kit::DrawTextCentred(s, {card.x0 + 16, card.y0 + 14, card.x1 - 16, bottom}, message, style, 6);
}

}  // namespace screens
