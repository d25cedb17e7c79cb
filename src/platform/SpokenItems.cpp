// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/SpokenItems.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

// Gives a window accessible children that are not widgets: the described items, then two voices
// for lines that are no item's name. The constructor ties the shared Impl to the window by a
// property, through which the factory finds it and wraps the window so that these children follow
// its own. Focus picks an item or a voice, records it and sends a focus event; the interfaces
// answer from the same Impl when asked for name, place and state.
constexpr int Voices = 2;
const char* const OwnerProperty = "voltrixSpokenItems";

} // namespace

class TSpokenItems::Impl {
public:
    // Becomes null by itself if the window is destroyed first.
    QPointer<QWidget> window;
    int count = 0;
    Describe describe;
    std::vector<QAccessible::Id> ids; // items 1..count, then the voices
    int focused = 0;                  // index into ids + 1; 0: the window itself
    int nextVoice = 0;
    QString voiceLines[Voices];
    QString lastLine;

    // An index out of range gives null, which also covers focused - 1 while the window itself has
    // the focus.
    QAccessibleInterface* Child(int index) const {
        return index >= 0 && index < int(ids.size()) ? QAccessible::accessibleInterface(ids[index])
                                                     : nullptr;
    }
    // Items are described anew at each call, by a number from 1, while index starts at 0.
    QString NameOf(int index) const {
        if (index < count)
            return describe(index + 1).Name;
        return voiceLines[index - count];
    }
};

namespace {

// One child: a sticker, or a voice that carries a line.
class TItemInterface : public QAccessibleInterface {
public:
    TItemInterface(TSpokenItems::Impl* owner, int index) : m_owner(owner), m_index(index) {}

    bool isValid() const override { return m_owner->window; }
    // With no QObject behind it, the interface is registered by hand and later deleted by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_owner->window ? m_owner->window->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_owner->window.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_owner->NameOf(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_owner->window)
            return {};
        // Each voice a pixel smaller than the one before: a screen reader takes two objects
        // of one role, name and place for one, and says nothing when the focus goes from one
        // to the other (Orca does), so a line said twice in a row would be said once.
        const int voice = m_index - m_owner->count;
        // An item's rectangle is in window coordinates. In a window of 300 by 200 the first voice
        // has 300 by 200, the second 299 by 199.
        const QRect local = m_index < m_owner->count
                                ? m_owner->describe(m_index + 1).Rect
                                : m_owner->window->rect().adjusted(0, 0, -voice, -voice);
        return QRect(m_owner->window->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_owner->focused == m_index + 1;
        // A voice that has not spoken yet has an empty name and so counts as invisible.
        s.invisible = NameOf().isEmpty();
        return s;
    }

private:
    QString NameOf() const { return m_owner->NameOf(m_index); }

    TSpokenItems::Impl* m_owner;
    int m_index;
};

// The window with its items after its own children.
class TWindowInterface : public QAccessibleWidget {
public:
    TWindowInterface(QWidget* w, TSpokenItems::Impl* owner)
        : QAccessibleWidget(w, QAccessible::Client), m_owner(owner) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(m_owner->ids.size());
    }
    // With 3 children of the window's own, index 4 is entry 1 of ids.
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        return index < own ? QAccessibleWidget::child(index) : m_owner->Child(index - own);
    }
    // The items are searched here because the base class knows only child widgets.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < int(m_owner->ids.size()); ++i)
            if (m_owner->Child(i) == child)
                return QAccessibleWidget::childCount() + i;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override {
        if (QAccessibleInterface* item = m_owner->Child(m_owner->focused - 1))
            return item;
        return QAccessibleWidget::focusChild();
    }

private:
    TSpokenItems::Impl* m_owner;
};

// Null leaves the object to Qt's other factories, so widgets without the property keep their usual
// interface.
QAccessibleInterface* SpokenWindowFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* owner = static_cast<TSpokenItems::Impl*>(object->property(OwnerProperty).value<void*>());
    return owner ? new TWindowInterface(static_cast<QWidget*>(object), owner) : nullptr;
}

} // namespace

TSpokenItems::TSpokenItems(QWidget* window, int count, Describe describe)
    : m_impl(std::make_unique<Impl>()) {
    // Installed once for the whole program, however many windows have items: the property tells
    // them apart.
    static const bool installed = (QAccessible::installFactory(SpokenWindowFactory), true);
    (void)installed;
    m_impl->window = window;
    m_impl->count = count;
    m_impl->describe = std::move(describe);
    // Must be set before the window is first asked for its interface, as Qt keeps the one it made.
    window->setProperty(OwnerProperty, QVariant::fromValue<void*>(m_impl.get()));
    // The position in ids is the index each interface is given, so items must come before voices.
    for (int i = 0; i < count + Voices; ++i)
        m_impl->ids.push_back(
            QAccessible::registerAccessibleInterface(new TItemInterface(m_impl.get(), i)));
}

TSpokenItems::~TSpokenItems() {
    if (m_impl->window)
        m_impl->window->setProperty(OwnerProperty, QVariant());
    // Deleted while Impl still exists, since each interface holds a plain pointer to it.
    for (QAccessible::Id id : m_impl->ids)
        QAccessible::deleteAccessibleInterface(id);
}

void TSpokenItems::Focus(int number, const QString& line) {
    Impl& d = *m_impl;
    // Kept before the window is tested, so that LastLine answers even without one.
    d.lastLine = line;
    if (!d.window)
        return;
    // A number outside 1 to count means no item.
    int index = number >= 1 && number <= d.count ? number : 0;
    // The test for 0 comes first, as NameOf would otherwise ask for item number 0.
    const bool itsName = index != 0 && d.NameOf(index - 1) == line;
    if (index == 0 && line.isEmpty()) {
        d.focused = 0;
        QAccessibleEvent e(d.window.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
        return;
    }
    // If item 5 is named "A", Focus(5, "A") goes to the item, the same call again to a voice, and
    // a third one back to the item: the focus moves each time, so the line is spoken each time.
    if (!itsName || d.focused == index) {
        // A voice carries the line: the item's focus would say nothing new.
        const int voice = d.nextVoice;
        // Taking turns keeps two voiced lines in a row on different objects.
        d.nextVoice = (d.nextVoice + 1) % Voices;
        d.voiceLines[voice] = line;
        // With 54 items and voice 1 this is 56, the last entry of ids counted from 1.
        index = d.count + voice + 1;
    }
    d.focused = index;
    QAccessibleEvent e(d.Child(index - 1), QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

QString TSpokenItems::LastLine() const {
    return m_impl->lastLine;
}
