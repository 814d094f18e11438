#include "console/group_box_frame.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace console {

namespace {

constexpr int kCaptionIndent = 6;  // pixels from the box's left edge to the caption's gap
constexpr int kCaptionGap = 2;     // pixels of broken line on each side of the caption

// The application's style for everything but a group box's frame and caption.
class FrameThroughCaptionStyle : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
        // The caption's box: its text with a pixel above and below, the gap each side.
        const QSize text = box->fontMetrics.boundingRect(box->text).size();
        const int captionHeight = std::max(text.height(), box->fontMetrics.height()) + 2;
        switch (part) {
            case SC_GroupBoxFrame:
                return box->rect.adjusted(0, box->text.isEmpty() ? 0 : captionHeight / 2, 0, 0);
            case SC_GroupBoxLabel:
                return {box->rect.left() + kCaptionIndent, box->rect.top(),
                        text.width() + 2 * kCaptionGap, captionHeight};
            case SC_GroupBoxContents:
                return box->rect.adjusted(0, captionHeight, 0, 0);
            default:
                return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
        const bool hasCaption = !box->text.isEmpty();
        if ((box->subControls & SC_GroupBoxFrame) != 0) {
            const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
            painter->save();
            QRegion around(box->rect);
            if (hasCaption) {
                around -= caption;  // the line breaks where the caption stands
            }
            painter->setClipRegion(around);
            // An etched line, dark above light. The style's own group-box
            // frame would keep its top below the caption whatever rectangle
            // it is given.
            qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
            painter->restore();
        }
        if ((box->subControls & SC_GroupBoxLabel) != 0 && hasCaption) {
            drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                         (box->state & State_Enabled) != 0, box->text, QPalette::WindowText);
        }
    }
};

}  // namespace

void drawFrameThroughCaption(QGroupBox& box) {
    // One style for every group box of the run; it goes with the application,
    // after the windows that use it.
    static QPointer<FrameThroughCaptionStyle> style;
    if (style.isNull()) {
        style = new FrameThroughCaptionStyle;
        style->setParent(QCoreApplication::instance());
    }
    box.setStyle(style);
}

}  // namespace console
