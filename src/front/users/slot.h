#pragma once

// The screens that work on one user slot (entry, delete) are entered with it. A slot out of
// range sends the child straight back to the user select, touching no record: true then.
bool SentBackForNoSuchSlot(int slot);
