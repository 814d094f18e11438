// The main window as laid out: its own properties, a sample of its controls,
// and what the edition changes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <set>

#include "apps/editions/editions.h"
#include "console/main_window_controls.h"
#include "console/window_metrics.h"
#include "support/window_harness.h"
#include "tq8/build_settings.h"

namespace console {
namespace {

using testing::shownText;
using testing::WindowHarness;

// One expected row of the sample. A plain aggregate, so each test row must list its values in this
// field order.
struct ControlCase {
    const char* name;
    const char* className;
    const char* container;
    // Measured from the container's top left corner, not the window's, because QWidget::geometry()
    // is relative to the parent.
    QRect pixels;
    const char* text;  // caption, or the initial text of a box or editable list
    // Fractional sizes such as 14.25 matter here, hence the comparison with pointSizeF();
    // pointSize() would round to 14.
    double points;
    bool bold;
    bool visible;
    const char* tooltip;
};

// Checks one table of expected values against a window in the harness's default edition. The
// window is never shown, so every property read here has to be set by the time open() returns.
TEST(MainWindowLayoutTest, RepresentativeControlsAsDesigned) {
    const ControlCase cases[] = {
        {"Label5", "QLabel", "frmMain", {15, 8, 656, 41}, "tq8t_console", 27.75, true, true, ""},
        {"Frame1", "QGroupBox", "frmMain", {16, 56, 254, 73}, "通迅口", 9, false, true, ""},
        {"Command61",
         "QPushButton",
         "frmMain",
         {488, 80, 89, 33},
         "复位通信参数",
         9,
         false,
         true,
         "在模块上电2秒内发送指令可进行波特率，校验，停止位，站地址复位成9600，8 N 1 1"},
        {"Command4", "QPushButton", "frmMain", {280, 64, 57, 33}, "停止", 14.25, false, false, ""},
        {"Command1",
         "QPushButton",
         "Frame1",
         {280, 15, 89, 49},
         "自动查找",
         14.25,
         false,
         false,
         "请先关闭串口"},
        {"Combt", "QComboBox", "Frame1", {80, 16, 81, 22}, "300", 10.5, false, true, "不支持43000"},
        {"Slaveaddr",
         "QLineEdit",
         "Frame15",
         {7, 21, 49, 25},
         "0",
         14.25,
         false,
         true,
         "需要配置的设备的站地址，广播请用0"},
        {"Command11",
         "QPushButton",
         "Frame3",
         {81, 112, 89, 25},
         "读取CH4",
         14.25,
         false,
         true,
         ""},
        {"Command24", "QPushButton", "Frame2", {156, 0, 52, 22}, "Reset", 9, false, true, ""},
        {"just5",
         "QLineEdit",
         "Frame2",
         {72, 144, 57, 25},
         "0",
         14.25,
         false,
         true,
         "设置范围为(-12.8~12.7)"},
        {"Array_type_CH2",
         "QComboBox",
         "Frame4",
         {65, 57, 81, 22},
         "请选择",
         10.5,
         false,
         true,
         ""},
        {"usart_stop",
         "QComboBox",
         "Frame24",
         {64, 24, 81, 22},
         "",
         10.5,
         false,
         true,
         "PC端不支持1.5，可使用2.0停止位测试"},
        {"Frame6", "QGroupBox", "frmMain", {429, 441, 225, 57}, "模块温度", 10.5, false, true, ""},
        {"random_ID",
         "QLineEdit",
         "Frame11",
         {7, 21, 113, 25},
         "",
         14.25,
         false,
         true,
         "随机ID，会重复"},
    };
    WindowHarness harness;
    harness.pcomm.openOnly({1});
    auto window = harness.open();
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = window->control(c.name);
        // The lines below dereference the widget, so a missing control must stop here. ASSERT
        // leaves the whole test, and the rows after the failing one are then not checked.
        ASSERT_NE(widget, nullptr);
        // The meta-object gives the most derived class that has Q_OBJECT, so a control replaced by
        // such a subclass of QPushButton fails this line.
        EXPECT_STREQ(widget->metaObject()->className(), c.className);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromUtf8(c.container));
        EXPECT_EQ(widget->geometry(), c.pixels);
        EXPECT_EQ(shownText(widget), QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), c.points);
        EXPECT_EQ(widget->font().bold(), c.bold);
        // This is the family the font asks for, not the one the system found, so the check also
        // works where 宋体 is not installed. value(0) gives an empty string if no family is set,
        // where an index would be out of range.
        EXPECT_EQ(widget->font().families().value(0), QStringLiteral("宋体"));
        // isVisible() would be false for everything in a window not yet shown. isVisibleTo() tells
        // whether the control would appear once the window does.
        EXPECT_EQ(widget->isVisibleTo(window.get()), c.visible);
        EXPECT_TRUE(widget->isEnabled());
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.tooltip));
    }
}

// Compares the whole control table with the built window, where the sample above uses literal
// values. Position and size go through twipsRect(), so a wrong conversion there would go unnoticed
// here; the sample's pixel values cover that.
TEST(MainWindowLayoutTest, EveryRowBecomesOneControlInItsContainer) {
    WindowHarness harness;
    auto window = harness.open();
    std::set<std::string_view> seen;
    for (const ControlRow& row : mainWindowControls()) {
        SCOPED_TRACE(std::string(row.name));
        // Controls are looked up by object name, so a repeated name would make the lookup
        // ambiguous.
        EXPECT_TRUE(seen.insert(row.name).second) << "listed twice";
        // The search goes through all levels, so a control inside a frame is found too. The length
        // is passed because a string_view need not end in a null character.
        const auto found = window->findChildren<QWidget*>(
            QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
        ASSERT_EQ(found.size(), 1);
        const QString container =
            row.container.empty() ? QStringLiteral("frmMain")
                                  : QString::fromUtf8(row.container.data(),
                                                      static_cast<qsizetype>(row.container.size()));
        EXPECT_EQ(found[0]->parentWidget()->objectName(), container);
        EXPECT_EQ(found[0]->geometry(), twipsRect(row.left, row.top, row.width, row.height));
    }
}

TEST(MainWindowLayoutTest, ListsAndTextsAtDesign) {
    WindowHarness harness;
    auto window = harness.open();
    EXPECT_EQ(WindowHarness::entries(*window, "Combt"),
              QStringList({"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "43000",
                           "56000", "57600", "115200"}));
    EXPECT_EQ(WindowHarness::entries(*window, "bt").first(), QStringLiteral("不支持"));
    EXPECT_EQ(WindowHarness::entries(*window, "Array_type_CH8"),
              QStringList({"K", "J", "R", "S", "T", "E", "B", "N"}));
    // Qt selects entry 0 when the first items go into an empty list, so an index of -1 means the
    // selection was cleared after filling. An editable list can still show text then, as
    // Array_type_CH2 does with its prompt in the sample.
    for (const char* name : {"bt", "usart_stop", "usart_PS", "Array_type_CH1", "Array_type_CH8"}) {
        EXPECT_EQ(WindowHarness::list(*window, name).currentIndex(), -1) << name;
    }
    EXPECT_FALSE(WindowHarness::list(*window, "ComboPort").isEditable());
    EXPECT_TRUE(WindowHarness::list(*window, "Array_type_CH1").isEditable());
    EXPECT_EQ(window->control<QLineEdit>("CH1")->alignment(), Qt::AlignCenter);
    auto* title = window->control<QLabel>("Label5");
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(MainWindowLayoutTest, ClrStaysClickableInFrontOfTheMonitor) {
    WindowHarness harness;
    auto window = harness.open();
    window->show();
    QWidget* clr = window->control("Command23");
    // QRect::bottom() is top + height - 1, so this point lies one pixel above the button's lowest
    // row. Both rectangles serve as window coordinates, which is right only for direct children of
    // the window.
    const QPoint overlap(clr->geometry().center().x(), clr->geometry().bottom() - 1);
    // Without a real overlap the next check would pass whatever the stacking order.
    ASSERT_TRUE(window->control("txtMonitor")->geometry().contains(overlap));
    // childAt() returns the topmost child at the point. With the monitor in front it would be the
    // monitor or its viewport, and clicks would go there too.
    EXPECT_EQ(window->childAt(overlap), clr);
}

TEST(MainWindowLayoutTest, WindowIsAFixedCentredFrameWithOnlyACloseButton) {
    WindowHarness harness;
    auto window = harness.open();
    EXPECT_EQ(window->windowTitle(),
              mainWindowCaption(testing::thermocoupleProfile(), tq8::kMakerUrl));
    EXPECT_EQ(window->size(), QSize(685, 693));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 14.25);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows for rounding of the centres: the horizontal and vertical differences are added, so 1
    // and 1 pass but 2 and 1 do not.
    EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 2);
}

// The caption keeps only the host of the address: scheme and path are dropped, and an address
// without a scheme works as well.
TEST(MainWindowLayoutTest, CaptionCarriesTheMakersHostInCapitals) {
    const auto& tc = testing::thermocoupleProfile();
    EXPECT_EQ(mainWindowCaption(tc, "http://www.example.com"),
              QStringLiteral("TQ8-T 热电偶型 调试软件 WWW.EXAMPLE.COM V1.1"));
    EXPECT_EQ(mainWindowCaption(tc, "https://corvane.example.cn/products/tq8"),
              QStringLiteral("TQ8-T 热电偶型 调试软件 CORVANE.EXAMPLE.CN V1.1"));
    // The RTD programs keep the word for thermocouple; only tq8t_console says V1.1.
    EXPECT_EQ(mainWindowCaption(apps::profileNamed("tq8r2_console"), "www.example.com"),
              QStringLiteral("TQ8-R2 热电偶型 调试软件 WWW.EXAMPLE.COM"));
    EXPECT_EQ(mainWindowCaption(testing::legacyRtdProfile(), "www.example.com"),
              QStringLiteral("TQ8-R 热电偶型 调试软件 WWW.EXAMPLE.COM"));
}

// Opens the legacy RTD edition and checks where it departs from the default one.
TEST(MainWindowLayoutTest, TheEditionDecidesPlacesEntriesAndWhatIsShown) {
    WindowHarness harness;
    auto window = harness.open(testing::legacyRtdProfile());
    // Here the button does not exist at all, so code that looks it up must expect null, while
    // Frame6 below exists but is hidden.
    EXPECT_EQ(window->control("Command61"), nullptr);
    // isHidden() is true only for a widget hidden explicitly, so it is meaningful even though the
    // window was never shown.
    EXPECT_TRUE(window->control("Frame6")->isHidden());
    EXPECT_EQ(window->control("Label5")->property("text").toString(),
              QStringLiteral("tq8r_console"));
    EXPECT_EQ(window->control("Frame15")->geometry(), twipsRect(7560, 960, 975, 810));
    EXPECT_EQ(window->control("Frame23")->geometry(), twipsRect(6600, 7560, 3375, 855));
    EXPECT_EQ(window->control("txtMonitor")->geometry(), twipsRect(225, 8520, 9690, 1605));
    // 15 twips make one pixel, so the width is 691, six more than the 685 of the default edition.
    EXPECT_EQ(window->width(), 10365 / 15);
    EXPECT_EQ(WindowHarness::entries(*window, "Array_type_CH3"), QStringList({"PT100", "PT1000"}));
    // The prompt is not one of the two entries; it is text in the list's edit line, so code
    // reading currentText() can get a value that is no sensor type.
    EXPECT_EQ(window->control<QComboBox>("Array_type_CH3")->currentText(),
              QStringLiteral("请选择"));
}

}  // namespace
}  // namespace console
