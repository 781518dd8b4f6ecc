#pragma once

#include <cstddef>
#include <list>

#include "image/sprite.h"
#include "platform/geometry.h"

class CSpriteList;

// Where the watcher sends dirty rectangles: the scene points its list at the view; tests use
// their own. A list with no sink drops them.
class DirtyRectSink {
  public:
    virtual ~DirtyRectSink() = default;
    virtual void AddDirtyRect(const platform::Rect& rect) = 0;
};

// The watcher every sprite of a list points to: re-sorts on depth changes and turns changes into
// dirty rectangles.
class CSpriteListWatcher : public CSpriteWatcher {
  public:
    explicit CSpriteListWatcher(CSpriteList* list) : m_pList(list) {}
    void OnSpriteChanged(CSprite* sprite, unsigned changes, const platform::Rect* oldRect,
                         const platform::Rect* newRect) override;

    CSpriteList* m_pList;
};

// The scene's sprites in ascending depth from head to tail: the head is the front (drawn last,
// hit first); among equal depths the most recently inserted is nearest the head. The list does
// not delete its sprites except through DeleteAll.
class CSpriteList {
  public:
    using Container = std::list<CSprite*>;
    using iterator = Container::iterator;
    using const_iterator = Container::const_iterator;
    using reverse_iterator = Container::reverse_iterator;

    CSpriteList();
    virtual ~CSpriteList();
    CSpriteList(const CSpriteList&) = delete;
    CSpriteList& operator=(const CSpriteList&) = delete;

    int Insert(CSprite* sprite);       // sets the watcher, places by depth; always 1
    CSprite* Remove(CSprite* sprite);  // null when not in the list; the sprite is not deleted
    void Reorder(CSprite* sprite);
    CSprite* HitTest(int x, int y);
    void DeleteAll();

    // The list operations the scenes walk with: head (front) to tail (back).
    iterator begin() { return m_sprites.begin(); }
    iterator end() { return m_sprites.end(); }
    const_iterator begin() const { return m_sprites.begin(); }
    const_iterator end() const { return m_sprites.end(); }
    reverse_iterator rbegin() { return m_sprites.rbegin(); }  // tail to head: drawing order
    reverse_iterator rend() { return m_sprites.rend(); }
    int GetCount() const { return static_cast<int>(m_sprites.size()); }
    bool IsEmpty() const { return m_sprites.empty(); }
    CSprite* GetHead() const { return m_sprites.empty() ? nullptr : m_sprites.front(); }
    CSprite* GetTail() const { return m_sprites.empty() ? nullptr : m_sprites.back(); }
    CSprite* GetAt(int index) const;  // null when out of range
    bool Contains(const CSprite* sprite) const;

    CSpriteListWatcher* GetWatcher() { return &m_watcher; }
    void SetDirtySink(DirtyRectSink* sink) { m_pSink = sink; }
    void AddDirtyRect(const platform::Rect* rect);

  private:
    iterator InsertPosition(const CSprite* sprite, int depth);

    CSpriteListWatcher m_watcher;
    Container m_sprites;
    DirtyRectSink* m_pSink = nullptr;
};
