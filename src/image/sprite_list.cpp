#include "image/sprite_list.h"

#include <iterator>

void CSpriteListWatcher::OnSpriteChanged(CSprite* sprite, unsigned changes,
                                         const platform::Rect* oldRect,
                                         const platform::Rect* newRect) {
    if (!m_pList) return;
    if (changes & kSpriteDepthChanged) {
        m_pList->Reorder(sprite);
        m_pList->AddDirtyRect(oldRect);
    }
    if (changes & kSpriteMoved) {
        m_pList->AddDirtyRect(oldRect);
        m_pList->AddDirtyRect(newRect);
    }
    if (changes & kSpriteLookChanged) m_pList->AddDirtyRect(oldRect);
}

CSpriteList::CSpriteList() : m_watcher(this) {}

// Destroying the list does not delete its sprites: the scene calls DeleteAll first.
CSpriteList::~CSpriteList() = default;

CSpriteList::iterator CSpriteList::InsertPosition(const CSprite* sprite, int depth) {
    for (auto it = m_sprites.begin(); it != m_sprites.end(); ++it) {
        if (*it != sprite && (*it)->GetDepth() >= depth) return it;
    }
    return m_sprites.end();
}

int CSpriteList::Insert(CSprite* sprite) {
    if (!sprite) return 0;
    if (Contains(sprite)) {
        // Never twice in one list: re-place it instead.
        sprite->SetWatcher(&m_watcher);
        Reorder(sprite);
        return 1;
    }
    sprite->SetWatcher(&m_watcher);
    m_sprites.insert(InsertPosition(sprite, sprite->GetDepth()), sprite);
    return 1;
}

CSprite* CSpriteList::Remove(CSprite* sprite) {
    for (auto it = m_sprites.begin(); it != m_sprites.end(); ++it) {
        if (*it == sprite) {
            m_sprites.erase(it);
            // Clearing the back pointer keeps a removed sprite from telling a list it left.
            if (sprite->GetWatcher() == &m_watcher) sprite->SetWatcher(nullptr);
            return sprite;
        }
    }
    return nullptr;
}

void CSpriteList::Reorder(CSprite* sprite) {
    for (auto it = m_sprites.begin(); it != m_sprites.end(); ++it) {
        if (*it == sprite) {
            // Moving the node rather than erasing it keeps the iterators of a scene that is
            // walking the list valid (a sprite's depth may change inside such a walk).
            m_sprites.splice(InsertPosition(sprite, sprite->GetDepth()), m_sprites, it);
            return;
        }
    }
}

CSprite* CSpriteList::HitTest(int x, int y) {
    for (CSprite* sprite : m_sprites) {
        if (sprite->HitTest(x, y) == 1) return sprite;
    }
    return nullptr;
}

void CSpriteList::DeleteAll() {
    Container sprites;
    sprites.swap(m_sprites);
    for (CSprite* sprite : sprites) delete sprite;
}

CSprite* CSpriteList::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return *std::next(m_sprites.begin(), index);
}

bool CSpriteList::Contains(const CSprite* sprite) const {
    for (const CSprite* s : m_sprites) {
        if (s == sprite) return true;
    }
    return false;
}

void CSpriteList::AddDirtyRect(const platform::Rect* rect) {
    if (rect && m_pSink) m_pSink->AddDirtyRect(*rect);
}
