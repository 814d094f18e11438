/*
 * Holds the main window as a table of rows and turns those rows into Qt widgets. Small helpers
 * fill a ControlRow for each kind of control, makeRows lists them, and mainWindowControls keeps
 * the list once built. buildControls walks the rows in order: it applies the edition's rules,
 * finds the parent, has createWidget make the widget, then sets name, font, tooltip, colour, place
 * and visibility. Row order matters, because a group box must exist before its contents and a
 * later sibling is stacked in front of an earlier one.
 */
#include "console/main_window_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <map>
#include <span>

#include "console/group_box_frame.h"
#include "console/logic/edition_profile.h"
#include "console/logic/list_entries.h"
#include "console/monitor_log.h"
#include "console/qt_text.h"
#include "console/song_font.h"
#include "console/window_metrics.h"

namespace console {

namespace {

using K = ControlKind;
using F = ControlFont;

// Filled at program start, not at compile time. mainWindowControls copies it on its first call, so
// that call must not come from a static initialiser in another source file, which could run before
// this list exists.
const std::vector<std::string_view> kPcBaudEntries{"300",   "600",   "1200",  "2400",
                                                   "4800",  "9600",  "19200", "38400",
                                                   "43000", "56000", "57600", "115200"};

constexpr std::string_view kMonitorIntro =
    "本软件不支持43000波特率\r\n"
    "自动查找功能只能接一个设备\r\n"
    "8种热电偶类型可选择，\r\n"
    "正负温测量，温度精确到一位小数点\r\n";

constexpr std::string_view kOffsetTip = "设置范围为(-12.8~12.7)";

// Copies the views, because a row owns its vector of entries. The characters are not copied, so
// the text behind the span has to outlive the rows.
std::vector<std::string_view> entriesOf(std::span<const std::string_view> entries) {
    return {entries.begin(), entries.end()};
}

// A control's place in its container, in twips.
struct Box {
    // The rows fill these by position: {1215, 315, 1335, 375} means left 1215, top 315, width
    // 1335, height 375. All four are int, so a changed member order would still compile and
    // misplace the controls.
    int left;
    int top;
    int width;
    int height;
};

// The common base of the helpers below. What it does not set keeps the defaults of ControlRow:
// visible, no edition rule, fixed content, default colour, no entries. Helpers that need something
// else change the row afterwards.
ControlRow row(ControlKind kind, std::string_view name, std::string_view container, Box box,
               std::string_view text, ControlFont font, std::string_view tooltip = {}) {
    // Designated initialisers must follow the order in which ControlRow declares its members, so
    // moving a member there means moving it here.
    return {.name = name,
            .kind = kind,
            .container = container,
            .left = box.left,
            .top = box.top,
            .width = box.width,
            .height = box.height,
            .text = text,
            .font = font,
            .tooltip = tooltip};
}

// The empty container name puts each group box directly on the window; none is nested in another.
ControlRow group(std::string_view name, Box box, std::string_view caption,
                 ControlFont font = F::Pt10_5, std::string_view tooltip = {}) {
    return row(K::GroupBox, name, "", box, caption, font, tooltip);
}

ControlRow button(std::string_view name, std::string_view container, Box box,
                  std::string_view caption, ControlFont font = F::Window,
                  std::string_view tooltip = {}) {
    return row(K::Button, name, container, box, caption, font, tooltip);
}

// The initial text comes before the tooltip, so a box that starts empty but has a tooltip must
// pass "" first, as random_ID does.
ControlRow textBox(std::string_view name, std::string_view container, Box box,
                   std::string_view text = {}, std::string_view tooltip = {}) {
    return row(K::TextBox, name, container, box, text, F::Window, tooltip);
}

// Here the tooltip comes before the font, the reverse of button. A list that only wants another
// font passes an empty tooltip, as ComboPort does. ComboPort also passes no entries, so it is
// built empty.
ControlRow fixedList(std::string_view name, std::string_view container, Box box,
                     std::vector<std::string_view> entries, std::string_view tooltip = {},
                     ControlFont font = F::Pt10_5) {
    ControlRow list = row(K::FixedList, name, container, box, "", font, tooltip);
    list.entries = std::move(entries);
    return list;
}

// One channel's sensor type list in "Frame4"; its entries are the edition's.
ControlRow typeList(std::string_view name, int left, int top) {
    // The caption "请选择" is not one of the entries. It is only the edit line's starting text, and
    // the list's position stays -1 until an entry is chosen.
    ControlRow list =
        row(K::EditableList, name, "Frame4", {left, top, 1215, 330}, "请选择", F::Pt10_5);
    list.content = Content::SensorTypes;
    return list;
}

// Works on its own copy and returns it, so it can wrap another helper's call inside the table. A
// hidden row still gets a widget, which can be found by its name.
ControlRow hidden(ControlRow control) {
    control.visible = false;
    return control;
}

// Wraps a row like hidden does. A row holds a single rule, so wrapping it twice would keep only
// the outer one.
ControlRow ruled(ControlRow control, EditionRule rule) {
    control.rule = rule;
    return control;
}

// The names are keys, not just labels. Rows refer to their group box by name, the edition's
// placements look controls up by name, and kWriteButtons in write_requests.cpp uses the same
// strings, such as "Command3" with "just1". Renaming a control means changing each of these
// together. The order of the rows is also the order in which Qt moves the focus with Tab, unless
// it is set elsewhere.
std::vector<ControlRow> makeRows() {
    // Positions count from the container's corner. With no edition placement, just1 at 1080, 360
    // in Frame2, itself at 3240, 2025, lies at 4320, 2385 on the window.
    return {
        // On the window itself.
        {.name = "Label5",
         .kind = K::Label,
         .left = 225,
         .top = 120,
         .width = 9840,
         .height = 615,
         .font = F::Title,
         .content = Content::Deliverable,
         .color = TextColor::Blue},
        group("Frame1", {240, 840, 3810, 1095}, "通迅口", F::Pt9),
        group("Frame15", {6120, 960, 975, 810}, "站地址"),
        hidden(button("Command4", "", {4200, 960, 855, 495}, "停止")),
        button("Command59", "", {8760, 1080, 1335, 615}, "重启模块"),
        ruled(
            button("Command61", "", {7320, 1200, 1335, 495}, "复位通信参数", F::Pt9,
                   "在模块上电2秒内发送指令可进行波特率，校验，停止位，站地址复位成9600，8 N 1 1"),
            EditionRule::PresentWithReset),
        hidden(button("Command5", "", {4680, 1515, 615, 375}, "Command5")),
        group("Frame4", {6480, 1980, 3630, 4545}, "传感器类型设置"),
        group("Frame3", {225, 2025, 2895, 4500}, "实时温度(℃)"),
        group("Frame2", {3240, 2025, 3135, 4500}, "偏移值设置", F::Pt10_5, "(-12.8-12.7)"),
        group("Frame5", {225, 6615, 2910, 855}, "站地址设置"),
        group("Frame7", {3240, 6615, 3135, 855}, "波特率"),
        ruled(group("Frame6", {6435, 6615, 3375, 855}, "模块温度"),
              EditionRule::ShownWithModuleTemperature),
        group("Frame11", {240, 7560, 2895, 810}, "ID"),
        group("Frame24", {3240, 7560, 3135, 855}, "停止位"),
        group("Frame23", {6480, 7560, 3375, 795}, "校验"),
        row(K::MultiLineTextBox, "txtMonitor", "", {225, 8520, 9810, 1605}, kMonitorIntro, F::Pt9),

        // After the monitor box, whose top edge it overlaps: it stays in front.
        button("Command23", "", {8880, 8400, 825, 330}, "CLR"),

        // Port panel.
        fixedList("ComboPort", "Frame1", {120, 240, 975, 300}, {}, "", F::Pt9),
        fixedList("Combt", "Frame1", {1200, 240, 1215, 330}, kPcBaudEntries, "不支持43000"),
        fixedList("StopBit", "Frame1", {2520, 240, 1215, 330}, {"1", "2"}, "PC端停止位不支持1.5位"),
        fixedList("Parity", "Frame1", {2520, 600, 1215, 330}, {"None", "Odd", "Even"}, "校验"),
        button("cmdClosePort", "Frame1", {480, 600, 555, 345}, "关闭", F::Pt9),
        button("cmdOpenPort", "Frame1", {1440, 585, 585, 345}, "打开", F::Pt9),
        hidden(button("Command1", "Frame1", {4200, 225, 1335, 735}, "自动查找", F::Window,
                      "请先关闭串口")),

        // Station address.
        textBox("Slaveaddr", "Frame15", {105, 315, 735, 375}, "0",
                "需要配置的设备的站地址，广播请用0"),

        // Live temperatures.
        textBox("CH1", "Frame3", {120, 315, 975, 375}),
        button("Command8", "Frame3", {1215, 315, 1335, 375}, "读取CH1"),
        textBox("CH2", "Frame3", {105, 765, 975, 375}),
        button("Command9", "Frame3", {1215, 765, 1335, 375}, "读取CH2"),
        textBox("CH3", "Frame3", {105, 1215, 975, 375}),
        button("Command10", "Frame3", {1215, 1215, 1335, 375}, "读取CH3"),
        textBox("CH4", "Frame3", {105, 1665, 975, 375}),
        button("Command11", "Frame3", {1215, 1680, 1335, 375}, "读取CH4"),
        textBox("CH5", "Frame3", {105, 2115, 975, 375}),
        button("Command31", "Frame3", {1200, 2115, 1335, 375}, "读取CH5"),
        textBox("CH6", "Frame3", {90, 2565, 975, 375}),
        button("Command30", "Frame3", {1200, 2565, 1335, 375}, "读取CH6"),
        textBox("CH7", "Frame3", {90, 3015, 975, 375}),
        button("Command29", "Frame3", {1200, 3015, 1335, 375}, "读取CH7"),
        textBox("CH8", "Frame3", {90, 3465, 975, 375}),
        button("Command28", "Frame3", {1200, 3480, 1335, 375}, "读取CH8"),
        button("Command12", "Frame3", {405, 3960, 1665, 375}, "读取所有", F::Pt10_5),

        // Channel offsets.
        button("Command3", "Frame2", {120, 360, 855, 375}, "设置"),
        textBox("just1", "Frame2", {1080, 360, 855, 375}, "0", kOffsetTip),
        button("Command2", "Frame2", {2160, 360, 855, 375}, "读取"),
        button("Command13", "Frame2", {135, 810, 855, 375}, "设置"),
        textBox("just2", "Frame2", {1095, 810, 855, 375}, "0", kOffsetTip),
        button("Command14", "Frame2", {2175, 810, 855, 375}, "读取"),
        button("Command15", "Frame2", {135, 1260, 855, 375}, "设置"),
        textBox("just3", "Frame2", {1095, 1260, 855, 375}, "0", kOffsetTip),
        button("Command16", "Frame2", {2175, 1260, 855, 375}, "读取"),
        button("Command17", "Frame2", {135, 1710, 855, 375}, "设置"),
        textBox("just4", "Frame2", {1095, 1710, 855, 375}, "0", kOffsetTip),
        button("Command18", "Frame2", {2175, 1710, 855, 375}, "读取"),
        button("Command38", "Frame2", {120, 2160, 855, 375}, "设置"),
        textBox("just5", "Frame2", {1080, 2160, 855, 375}, "0", kOffsetTip),
        button("Command39", "Frame2", {2160, 2160, 855, 375}, "读取"),
        button("Command37", "Frame2", {135, 2610, 855, 375}, "设置"),
        textBox("just6", "Frame2", {1095, 2610, 855, 375}, "0", kOffsetTip),
        button("Command36", "Frame2", {2175, 2610, 855, 375}, "读取"),
        button("Command35", "Frame2", {135, 3060, 855, 375}, "设置"),
        textBox("just7", "Frame2", {1095, 3060, 855, 375}, "0", kOffsetTip),
        button("Command34", "Frame2", {2175, 3060, 855, 375}, "读取"),
        button("Command33", "Frame2", {135, 3510, 855, 375}, "设置"),
        textBox("just8", "Frame2", {1095, 3510, 855, 375}, "0", kOffsetTip),
        button("Command32", "Frame2", {2175, 3510, 855, 375}, "读取"),
        button("Command19", "Frame2", {135, 3960, 1350, 375}, "设置所有", F::Pt10_5),
        button("Command22", "Frame2", {1620, 3960, 1395, 375}, "读取所有", F::Pt10_5),
        button("Command24", "Frame2", {2340, 0, 780, 330}, "Reset", F::Pt9),

        // Sensor types.
        button("Command26", "Frame4", {135, 360, 735, 375}, "设置"),
        typeList("Array_type_CH1", 990, 360),
        button("Command27", "Frame4", {2295, 360, 1230, 375}, "读取CH1"),
        button("Command41", "Frame4", {135, 855, 735, 375}, "设置"),
        typeList("Array_type_CH2", 975, 855),
        button("Command40", "Frame4", {2295, 855, 1230, 375}, "读取CH2"),
        button("Command43", "Frame4", {135, 1305, 735, 375}, "设置"),
        typeList("Array_type_CH3", 990, 1305),
        button("Command42", "Frame4", {2295, 1305, 1230, 375}, "读取CH3"),
        button("Command45", "Frame4", {135, 1755, 735, 375}, "设置"),
        typeList("Array_type_CH4", 990, 1755),
        button("Command44", "Frame4", {2295, 1755, 1230, 375}, "读取CH4"),
        button("Command47", "Frame4", {135, 2205, 735, 375}, "设置"),
        typeList("Array_type_CH5", 990, 2205),
        button("Command46", "Frame4", {2295, 2205, 1230, 375}, "读取CH5"),
        button("Command49", "Frame4", {135, 2655, 735, 375}, "设置"),
        typeList("Array_type_CH6", 990, 2655),
        button("Command48", "Frame4", {2295, 2655, 1230, 375}, "读取CH6"),
        button("Command51", "Frame4", {135, 3105, 735, 375}, "设置"),
        typeList("Array_type_CH7", 990, 3105),
        button("Command50", "Frame4", {2295, 3105, 1230, 375}, "读取CH7"),
        button("Command53", "Frame4", {135, 3555, 735, 375}, "设置"),
        typeList("Array_type_CH8", 990, 3555),
        button("Command52", "Frame4", {2295, 3555, 1230, 375}, "读取CH8"),
        button("Command55", "Frame4", {360, 4050, 1350, 375}, "设置所有", F::Pt10_5),
        button("Command54", "Frame4", {1845, 4050, 1395, 375}, "读取所有", F::Pt10_5),
        button("Command56", "Frame4", {2835, 0, 780, 330}, "Reset", F::Pt9),

        // Station address of the module.
        button("Command21", "Frame5", {75, 360, 855, 375}, "设置"),
        textBox("fhGPRSaddr", "Frame5", {1035, 360, 855, 375}),
        button("Command20", "Frame5", {1935, 360, 855, 375}, "读取"),

        // The module's baud rate.
        button("Command6", "Frame7", {120, 360, 735, 375}, "设置"),
        fixedList("bt", "Frame7", {960, 360, 1215, 330}, entriesOf(kModuleBaudEntries),
                  "不支持43000"),
        button("Command7", "Frame7", {2280, 360, 735, 375}, "读取"),

        // The module's own temperature.
        textBox("NtcTemp", "Frame6", {240, 360, 2055, 375}),
        button("Command25", "Frame6", {2400, 360, 855, 375}, "读取"),

        // The module's random identifier.
        textBox("random_ID", "Frame11", {105, 315, 1695, 375}, "", "随机ID，会重复"),
        button("Command58", "Frame11", {1920, 315, 855, 375}, "读取"),

        // The module's stop bits.
        button("Command64", "Frame24", {120, 360, 735, 375}, "设置"),
        fixedList("usart_stop", "Frame24", {960, 360, 1215, 330}, entriesOf(kModuleStopBitEntries),
                  "PC端不支持1.5，可使用2.0停止位测试"),
        button("Command65", "Frame24", {2280, 360, 735, 375}, "读取"),

        // The module's parity.
        button("Command60", "Frame23", {120, 240, 735, 375}, "设置"),
        fixedList("usart_PS", "Frame23", {960, 240, 1455, 330}, entriesOf(kModuleParityEntries)),
        button("Command57", "Frame23", {2520, 240, 735, 375}, "读取"),
    };
}

QFont fontOf(ControlFont font) {
    switch (font) {
        case ControlFont::Pt9:
            return songFont(9);
        case ControlFont::Pt10_5:
            return songFont(10.5);
        case ControlFont::Title:
            return songFont(27.75, true);
        case ControlFont::Window:
            // Leaves the switch for the shared return below, which also gives a value outside the
            // enumeration the window's font.
            break;
    }
    return songFont(kWindowFontPoints);
}

// Each widget is created with the container as its Qt parent, which deletes it along with itself.
// The returned pointer is therefore for setting up the widget, not for owning it.
QWidget* createWidget(const ControlRow& row, const EditionProfile& profile, QWidget* container) {
    // The converted text serves as caption or initial text. Fixed lists do not use it, and the
    // multi-line box reads row.text itself.
    const QString text =
        row.content == Content::Deliverable ? toQString(profile.deliverable) : toQString(row.text);
    switch (row.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(text, container);
            label->setAlignment(Qt::AlignCenter);
            return label;
        }
        case ControlKind::GroupBox: {
            auto* box = new QGroupBox(text, container);
            drawFrameThroughCaption(*box);
            return box;
        }
        case ControlKind::Button:
            return new QPushButton(text, container);
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(text, container);
            box->setAlignment(Qt::AlignCenter);
            return box;
        }
        case ControlKind::MultiLineTextBox: {
            auto* box = new QPlainTextEdit(container);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // No horizontal bar is needed, because QPlainTextEdit by default wraps long lines at
            // the width of the widget.
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The log only grows; an undo history would keep a second copy of it.
            box->setUndoRedoEnabled(false);
            // Tab and Shift+Tab move the focus on, as in a classic text box;
            // they never write a tab into the log.
            box->setTabChangesFocus(true);
            // The introduction goes in through MonitorLog, which is why the constructor above is
            // given no text.
            MonitorLog(*box).setText(row.text);
            return box;
        }
        case ControlKind::FixedList:
        case ControlKind::EditableList: {
            auto* list = new QComboBox(container);
            // One widget class serves both kinds of list; this flag is the difference, and
            // isEditable is asked again below.
            list->setEditable(row.kind == ControlKind::EditableList);
            // Typed text is only ever the list's text, never a new entry:
            // the entries are the module's codes by position.
            list->setInsertPolicy(QComboBox::NoInsert);
            // The order of the entries carries meaning for lists that a write button reads:
            // listDigits encodes the position, so the third entry goes out as "02". Sorting
            // entries or inserting one in the middle would change what is sent for those after it.
            const auto& entries =
                row.content == Content::SensorTypes ? profile.sensorTypes : row.entries;
            for (std::string_view entry : entries) {
                list->addItem(toQString(entry));
            }
            // Qt selects the first entry by itself when it is added to an empty combo box. Without
            // this line, a list nobody has touched would report position 0 as if it had been
            // chosen, and the choice check in writePlan would not stop it.
            list->setCurrentIndex(-1);
            if (list->isEditable()) {
                // Has to come after setCurrentIndex, which rewrites the edit line of an editable
                // list and would wipe the caption.
                list->setEditText(text);
            }
            return list;
        }
    }
    // Reached only by a kind without a case above. buildControls uses the result at once, so a new
    // ControlKind needs its own case here.
    return nullptr;
}

// Searches in order, and the first placement with this name wins. A null result is the normal case
// of a control that keeps the place from its row.
const Placement* placementOf(const EditionProfile& profile, std::string_view name) {
    for (const auto& placement : profile.placements) {
        if (placement.control == name) {
            // The loop variable must stay a reference: this is the address of the profile's own
            // element, valid as long as the profile's placements are unchanged.
            return &placement;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<ControlRow>& mainWindowControls() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Later calls return the same rows.
    static const std::vector<ControlRow> rows = makeRows();
    return rows;
}

// Adds to whatever the window already holds, so a second call on the same window would create each
// control twice under the same name. The profile and the rows are only read.
void buildControls(QWidget& window, const EditionProfile& profile,
                   const std::vector<ControlRow>& rows) {
    // Group boxes made so far, by row name. The keys are views into the rows, which outlive this
    // local map.
    std::map<std::string_view, QWidget*> containers;
    for (const ControlRow& row : rows) {
        // No widget is created at all, so a search by name finds nothing. This differs from
        // ShownWithModuleTemperature, where the widget exists but is hidden.
        if (row.rule == EditionRule::PresentWithReset && !profile.hasReset) {
            continue;
        }
        QWidget* container = &window;
        if (!row.container.empty()) {
            const auto found = containers.find(row.container);
            // The row is dropped without a message. That makes the contents of an omitted group
            // box disappear with it, but a misspelt container name or a row placed before its
            // group box has the same effect.
            if (found == containers.end()) {
                continue;  // its container is absent from this edition
            }
            container = found->second;
        }
        QWidget* widget = createWidget(row, profile, container);
        widget->setObjectName(toQString(row.name));
        // Set on each widget, because a Qt child otherwise takes over its parent's font: Command8
        // would get the 10.5 points of Frame3 instead of the window's 14.25.
        widget->setFont(fontOf(row.font));
        if (!row.tooltip.empty()) {
            widget->setToolTip(toQString(row.tooltip));
        }
        if (row.color == TextColor::Blue) {
            // Changes a copy of the palette and sets it back, which leaves the other colours
            // alone. WindowText is the role a label draws its text with; a row of another kind,
            // such as a button, may need a different role.
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
            widget->setPalette(palette);
        }

        // Starts from the row's geometry, which the edition's placement may then replace in part.
        int left = row.left;
        int top = row.top;
        int width = row.width;
        int height = row.height;
        if (const Placement* placement = placementOf(profile, row.name)) {
            left = placement->left;
            top = placement->top;
            // Left and top are always taken from the placement, while width and height are
            // optional. If a placement for Command23 gives no width, the button keeps the 825 of
            // its row.
            width = placement->width.value_or(width);
            height = placement->height.value_or(height);
        }
        // Qt measures this from the parent's corner, just as the rows do, so no offset is added. A
        // twip is 1/1440 inch: a width of 1335 is 89 pixels at 96 pixels per inch.
        widget->setGeometry(twipsRect(left, top, width, height));

        bool visible = row.visible;
        if (row.rule == EditionRule::ShownWithModuleTemperature) {
            // The rule can only hide: a row already marked hidden stays so in every edition. For
            // Frame6 this is enough to take NtcTemp and Command25 off the screen too, since Qt
            // does not show a child whose parent is hidden.
            visible = visible && profile.showModuleTemperature;
        }
        // Hidden explicitly, so that showing the window does not show it.
        widget->setVisible(visible);
        widget->setEnabled(true);
        // Only group boxes are recorded, so a row's container must name one of them or be empty
        // for the window. If two groups had the same name, emplace would keep the first, and the
        // contents of both would land there.
        if (row.kind == ControlKind::GroupBox) {
            containers.emplace(row.name, widget);
        }
    }
}

}  // namespace console
