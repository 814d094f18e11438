/*
 * Groups a container's direct children into rows by geometry, flattens nested group boxes depth
 * first into one list, and links neighbours in it. Positions are read at call time, so the layout
 * must be in place before orderTabsByReading runs.
 */
#include "console/tab_order.h"

#include <QGroupBox>
#include <QRect>
#include <algorithm>

namespace console {

namespace {

bool middleWithin(const QRect& a, const QRect& b) {
    const int middle = a.top() + a.height() / 2;
    return middle >= b.top() && middle <= b.bottom();
}

// Both directions are tried because a tall box at 0 to 99 has its middle at 50, outside a button
// at 0 to 19.
bool sameRow(const QRect& a, const QRect& b) {
    return middleWithin(a, b) || middleWithin(b, a);
}

void appendFocusChain(QWidget& container, std::vector<QWidget*>& chain) {
    for (QWidget* child : readingOrder(container)) {
        // A group box takes no focus itself: Tab walks through what it holds.
        if (auto* group = qobject_cast<QGroupBox*>(child)) {
            appendFocusChain(*group, chain);
        } else if ((child->focusPolicy() & Qt::TabFocus) != 0) {
            chain.push_back(child);
        }
    }
}

}  // namespace

std::vector<QWidget*> readingOrder(QWidget& container) {
    std::vector<QWidget*> shown;
    std::vector<QWidget*> hidden;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        (child->isHidden() ? hidden : shown).push_back(child);
    }
    // Rows are cut as consecutive runs below, which needs the tops ascending.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });

    std::vector<QWidget*> ordered;
    auto row = shown.begin();
    while (row != shown.end()) {
        auto end = std::next(row);
        // Matching any member lets a row chain: with heights of 20 and tops 0, 10 and 20, the
        // third joins through the second.
        while (end != shown.end() && std::any_of(row, end, [end](const QWidget* member) {
                   return sameRow(member->geometry(), (*end)->geometry());
               })) {
            ++end;
        }
        std::stable_sort(row, end,
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        ordered.insert(ordered.end(), row, end);
        row = end;
    }
    ordered.insert(ordered.end(), hidden.begin(), hidden.end());
    return ordered;
}

std::vector<QWidget*> orderTabsByReading(QWidget& window) {
    std::vector<QWidget*> chain;
    appendFocusChain(window, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // Linked front to back, since each call places the second widget right after the first.
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    return chain;
}

}  // namespace console
