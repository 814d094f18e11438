#include "console/module_baud_list.h"

#include <QComboBox>
#include <QEvent>
#include <QObject>

#include "console/frm_main.h"
#include "console/logic/module_baud_rule.h"

namespace console {

namespace {

void applyRule(QComboBox& list) {
    const int current = list.currentIndex();
    const int wanted = moduleBaudPosition(current);
    if (wanted != current) {
        // Raises the selection change once more, which then leaves it alone.
        list.setCurrentIndex(wanted);
    }
}

// The validation before the keyboard focus leaves the list; the focus moves
// on in any case.
class FocusLeaveRule : public QObject {
  public:
    explicit FocusLeaveRule(QComboBox& list) : QObject(&list), list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &list_ && event->type() == QEvent::FocusOut) {
            applyRule(list_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QComboBox& list_;
};

}  // namespace

void connectModuleBaudList(frmMain& window) {
    auto* list = window.control<QComboBox>("bt");
    if (list == nullptr) {
        return;
    }
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { applyRule(*list); });
    QObject::connect(list, &QComboBox::currentTextChanged, list, [list] { applyRule(*list); });
    list->installEventFilter(new FocusLeaveRule(*list));
}

}  // namespace console
