#pragma once

class CGameApp;

// The hub's exit questions as the game's own boxes over whatever screen is showing: when
// records are unsaved, whether to save them, then whether to stop playing. True when the child
// chose to stop; false to go back where the child was (a save that failed goes back too, after
// its box).
bool AskToLeave(CGameApp& app);
