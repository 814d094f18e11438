// SIGTERM, SIGINT and SIGHUP end the program as closing its windows does:
// the main window closes its open port, the event loop ends with 128 + the
// signal's number, and a box open at that moment is answered first, so that
// the handler waiting on it finds its window still whole when it returns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <csignal>

#include "apps/common/termination_signals.h"
#include "forms/message_box.h"
#include "support/window_harness.h"

namespace console::testing {
namespace {

constexpr std::int32_t kPort = 1;

class TerminationSignalTest : public ::testing::Test {
  protected:
    // A fresh window whose port is open.
    void openPort() {
        harness_.pcomm.openOnly({kPort});
        window_ = harness_.open();
        window_->show();
        WindowHarness::click(*window_, "cmdOpenPort");
        ASSERT_TRUE(window_->oComm().PortOpen());
        harness_.pcomm.clearCalls();
    }

    // The port was closed, and the window went as closing it makes it go.
    void expectClosedAsByTheWindow() {
        const auto closes = harness_.pcomm.callsTo("sio_close");
        ASSERT_FALSE(closes.empty());
        EXPECT_EQ(closes.front(), (serial::testing::PcommCall{"sio_close", {kPort}}));
        EXPECT_FALSE(window_->isVisible());
        EXPECT_FALSE(window_->hasComm());
    }

    WindowHarness harness_;
    std::unique_ptr<frmMain> window_;
};

TEST_F(TerminationSignalTest, EachSignalClosesThePortAndEndsTheLoopWithItsStatus) {
    for (const int signal : apps::SignalWatch::watched()) {
        SCOPED_TRACE(signal);
        ASSERT_NO_FATAL_FAILURE(openPort());
        int status = -1;
        {
            apps::TerminationSignals endOnSignal;
            QTimer::singleShot(0, [signal] { raise(signal); });
            status = QApplication::exec();
        }
        EXPECT_EQ(status, 128 + signal);
        expectClosedAsByTheWindow();
    }
}

TEST_F(TerminationSignalTest, ASignalTakenBeforeTheEventLoopRunsEndsItOnceItRuns) {
    ASSERT_NO_FATAL_FAILURE(openPort());
    int status = -1;
    {
        apps::TerminationSignals endOnSignal;
        raise(SIGTERM);
        // As showing the first window does before the program's event loop runs.
        QCoreApplication::processEvents();
        ASSERT_TRUE(window_->isVisible()) << "closed with no event loop to end: none ever would";
        status = QApplication::exec();
    }
    EXPECT_EQ(status, 128 + SIGTERM);
    expectClosedAsByTheWindow();
}

TEST_F(TerminationSignalTest, ABoxOpenWhenTheSignalComesIsAnsweredBeforeTheWindowCloses) {
    ASSERT_NO_FATAL_FAILURE(openPort());
    forms::QtMessageBoxes boxes;
    bool boxReturned = false;
    bool windowWholeAfterBox = false;
    int status = -1;
    {
        apps::TerminationSignals endOnSignal;
        QTimer::singleShot(0, [&] {
            // Comes inside the box's own event loop.
            QTimer::singleShot(0, [] {
                ASSERT_NE(QApplication::activeModalWidget(), nullptr);
                raise(SIGTERM);
            });
            boxes.show({"站地址无效!", "tq8t_console", forms::MessageIcon::Information});
            boxReturned = true;
            windowWholeAfterBox = window_->isVisible() && window_->oComm().PortOpen();
        });
        status = QApplication::exec();
    }
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_TRUE(boxReturned);
    EXPECT_TRUE(windowWholeAfterBox);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    expectClosedAsByTheWindow();
}

TEST(TerminationSignals, LeavesIgnoredSignalsIgnoredAndPutsTheEarlierHandlersBack) {
    ensureApplication();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &before), 0);
    auto handlerOf = [](int signal) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        return now.sa_handler;
    };
    {
        apps::TerminationSignals endOnSignal;
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    sigaction(SIGHUP, &before, nullptr);
}

}  // namespace
}  // namespace console::testing
