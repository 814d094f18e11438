// The splash screen: a borderless picture window with the product text and
// the maker's web address. Its timer brings up the main window and then
// closes the splash.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QImage>
#include <QWidget>

#include "console/logic/edition_profile.h"
#include "console/services.h"
#include "forms/interval_timer.h"

class QGroupBox;
class QLabel;

namespace console {

// Program-wide: set by Main, cleared at the 15th tick. Each activation of the
// splash switches Timer1 on or off from it.
extern bool SplashAutoClose;

// Creates, loads and shows the main window; returns it.
using MainWindowFactory = std::function<QWidget*()>;

class frmSplash : public QWidget {
  public:
    frmSplash(const EditionProfile& profile, Services& services, MainWindowFactory showMain,
              QWidget* parent = nullptr);
    ~frmSplash() override;

    forms::IntervalTimer& Timer1() { return *timer1_; }
    std::int32_t SplashTicks() const { return splashTicks_; }

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void placeAutoSized(QLabel* label);

    void Form_Load();
    void Form_Activate();
    void Form_Click();
    void Timer1_Timer();
    void labURL_Click();
    void labURL_MouseMove();
    void Frame1_MouseMove();

    void onTimer1Tick();

    const EditionProfile& profile_;
    Services& services_;
    MainWindowFactory showMain_;
    std::string title_;  // of the box that reports a missing serial library
    QImage picture_;     // inflated when the splash is made, freed with it

    std::unique_ptr<forms::IntervalTimer> timer1_;
    QGroupBox* Frame1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* labURL_ = nullptr;

    std::int32_t splashTicks_ = 0;
    bool handlingTick_ = false;
    bool shownBefore_ = false;
    bool pressedOnSurface_ = false;
    bool pressedOnUrl_ = false;
};

}  // namespace console
