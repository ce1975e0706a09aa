#include "app/form/kalvero.h"

#include "app/form/accessibility.h"
#include "app/form/palette_colours.h"
#include "app/shared/colours.h"
#include "app/shared/selection_tables.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The window's outline, in the layout's coordinates: a rectangle with cut corners. The
// window is its bounding box, so the outline is moved by kOutlineOrigin into the window.
constexpr std::array<QPoint, 16> kOutline{{{238, 125},
                                           {236, 126},
                                           {233, 129},
                                           {232, 131},
                                           {232, 964},
                                           {233, 966},
                                           {236, 969},
                                           {238, 970},
                                           {756, 970},
                                           {758, 969},
                                           {761, 966},
                                           {762, 964},
                                           {762, 131},
                                           {761, 129},
                                           {758, 126},
                                           {756, 125}}};

constexpr int kPageLeft = 245;
constexpr int kPageTop = 145;
constexpr int kPageWidth = 498;
constexpr int kPageHeight = 780;
constexpr int kTabLeft = 245;
constexpr int kTabPitch = 75;
constexpr int kTabTop = 130;
constexpr int kExitButton = zolk::PictureButtonIndex(zolk::ButtonGroup::Exit, 0);

} // namespace

TKalvero::TKalvero(QWidget* parent, const QString& pictureRoot)
    : QWidget(parent), pictureRoot_(pictureRoot) {
    setupUi(this);
    zolk::InstallAccessibility();
    zolk::ApplyDesignColours(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    LoadLogo(pictureRoot);
    BindControls();
    WireExact();
    WireEvents();
    WireSheet();
    NameControls();

    SetWindowBoundsAndLayout();
    ShowPage(0);
    SetClientBounds(ZOLK, 243, 100);
    SetClientBounds(EXIT, 724, 106);
    SetClientBounds(MenuButton, 690, 106);
    // The menu button is drawn as the margin it stands in: white on black.
    {
        QPalette p = MenuButton->palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
            p.setColor(role, Qt::black);
        p.setColor(QPalette::ButtonText, Qt::white);
        p.setColor(QPalette::WindowText, Qt::white);
        MenuButton->setPalette(p);
        MenuButton->setAutoFillBackground(true);
    }
    SetWindowOutline();
    MakePicturePairs(pictureRoot);
    YoungsModulus = 210000.0;
    ElementLength = 100.0;
    OnStrengthChange();
    EvaluateSection();
    EvaluateBuckling();
    // What New goes back to, before a remembered choice of units shows it otherwise.
    start_ = {CurrentCalculation(), 0};
    BuildMenu();
    setAcceptDrops(true);
    ShowRememberedUnits();
    ShowRememberedContrast();
}

void TKalvero::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWindow* window = windowHandle();
    if (!window)
        return;
    OnScreenChanged();
    // Moved to another screen: perhaps the finer ones now.
    if (!watchingScreen_)
        connect(window, &QWindow::screenChanged, this, &TKalvero::OnScreenChanged);
    watchingScreen_ = true;
}

void TKalvero::OnScreenChanged() {
    if (const QWindow* window = windowHandle())
        LoadFinePicturesFor(window->devicePixelRatio());
}

TKalvero::~TKalvero() {
    disconnect(qApp, nullptr, this, nullptr);
}

void TKalvero::SetClientBounds(QWidget* control, int left, int top) {
    control->move(QPoint(left, top) + kClientOrigin);
}

std::array<QWidget*, TKalvero::kPageCount> TKalvero::Pages() const {
    return {MaterialF, GeometryF, BendingF, BucklingF, DisclaimerF};
}

std::array<QWidget*, TKalvero::kPageCount> TKalvero::Tabs() const {
    return {MaterialTab, GeometryTab, BendingTab, BucklingTab, DisclaimerTab};
}

// The window is exactly the outline's box and keeps its size: no window manager may
// resize it, and a compositor's shadow falls around the outline only.
void TKalvero::SetWindowBoundsAndLayout() {
    setFixedSize(kOutlineSize);
    for (QWidget* page : Pages()) {
        SetClientBounds(page, kPageLeft, kPageTop);
        page->resize(kPageWidth, kPageHeight);
    }
    const auto tabs = Tabs();
    for (int i = 0; i < kPageCount; ++i)
        SetClientBounds(tabs[i], kTabLeft + kTabPitch * i, kTabTop);
}

void TKalvero::SetWindowOutline() {
    WindowRegion = QPolygon(QList<QPoint>(kOutline.begin(), kOutline.end()));
    WindowRegion.translate(-kOutlineOrigin);
    setMask(QRegion(WindowRegion, Qt::OddEvenFill));
}

QPoint TKalvero::Placement(const QRect& available) {
    // Where a full-screen window at the top-left of the available area showed the outline;
    // moved left and up only as far as the outline needs to fit, never above the top.
    const int x =
        std::max(available.left(), std::min(available.left() + kOutlineOrigin.x(),
                                            available.right() + 1 - kOutlineSize.width()));
    const int y =
        std::max(available.top(), std::min(available.top() + kOutlineOrigin.y(),
                                           available.bottom() + 1 - kOutlineSize.height()));
    return {x, y};
}

// Dragging the black surface moves the window; any mouse button.

void TKalvero::mousePressEvent(QMouseEvent* event) {
    OnDnMain(event->position().toPoint() - kClientOrigin);
}

void TKalvero::mouseMoveEvent(QMouseEvent* event) {
    OnMvMain(event->globalPosition().toPoint());
}

void TKalvero::mouseReleaseEvent(QMouseEvent*) {
    OnUpMain();
}

void TKalvero::OnDnMain(QPoint client) {
    Dragging = 1;
    DragOrigin = client;
}

// The window moves by the pointer's displacement, so the pointer keeps its place on the
// window: at DragOrigin. Reckoned from the pointer's screen position, because a motion
// event's window coordinates may still refer to where the window was before its last move.
void TKalvero::OnMvMain(QPoint screen) {
    if (Dragging != 1)
        return;
    move(screen - kClientOrigin - DragOrigin);
}

void TKalvero::OnUpMain() {
    Dragging = 0;
}

void TKalvero::OnClose() {
    close();
}

void TKalvero::OnExitDn() {
    ShowPicture(kExitButton, true);
}

void TKalvero::OnExitUp() {
    ShowPicture(kExitButton, false);
}

// Page tabs.

void TKalvero::ShowPage(std::int8_t page) {
    if (page < 0 || page >= kPageCount)
        return;
    switch (page) {
    case 1:
        EvaluateSection();
        break;
    case 2:
        EvaluateBending();
        break;
    case 3:
        EvaluateBuckling();
        break;
    default:
        break;
    }
    // Hiding the page that held the focus moves the focus, and FocusPage moves it on:
    // both belong to showing the page, not to entering it.
    const QScopedValueRollback<bool> showing(showingPage_, true);
    const auto pages = Pages();
    const auto tabs = Tabs();
    pages[page]->setVisible(true);
    zolk::SetBackgroundColour(tabs[page], zolk::colours::kShownTab);
    for (int q = 0; q < kPageCount; ++q) {
        if (q == page)
            continue;
        pages[q]->setVisible(false);
        zolk::SetBackgroundColour(tabs[q], zolk::colours::kHiddenTab);
    }
    FocusPage(page);
}

// Keys typed after a page switch must never reach a field of the page just hidden.
void TKalvero::FocusPage(int page) {
    QWidget* panel = Pages()[page];
    QWidget* target = panel;
    // The Material page's choice is its radio buttons, the Buckling page's its case: the
    // chosen one takes the focus, so that a digit typed at once changes no material.
    if (page == 0)
        for (const auto& [radio, code] : radios_)
            if (radio->isChecked())
                target = radio;
    if (page == 3)
        target = buttons_[static_cast<std::size_t>(
            zolk::PictureButtonIndex(zolk::ButtonGroup::Buckling, BucklingCase))];
    if (target != panel) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* w = panel->nextInFocusChain(); w && w != panel; w = w->nextInFocusChain()) {
        if (qobject_cast<QLineEdit*>(w) && panel->isAncestorOf(w) && w->isVisibleTo(panel) &&
            w->isEnabled()) {
            target = w;
            break;
        }
    }
    target->setFocus(Qt::OtherFocusReason);
}

void TKalvero::ShowNextPage(int step) {
    const auto pages = Pages();
    for (int p = 0; p < kPageCount; ++p)
        if (!pages[p]->isHidden()) {
            ShowPage(static_cast<std::int8_t>((p + step + kPageCount) % kPageCount));
            return;
        }
}

void TKalvero::OnMaterialTab() {
    ShowPage(0);
}
void TKalvero::OnGeometryTab() {
    ShowPage(1);
}
void TKalvero::OnBendingTab() {
    ShowPage(2);
}
void TKalvero::OnBucklingTab() {
    ShowPage(3);
}
void TKalvero::OnDisclaimerTab() {
    ShowPage(4);
}

// A page's enter event: the input focus moves into the page from another control of the
// form. Focus coming back from another window (a message box) is no entry: the fault it
// showed would otherwise be shown again and again.
void TKalvero::KeepOnScreen(const QWidget* focused) {
    const QScreen* screen = this->screen();
    if (!screen || !focused || focused->window() != this)
        return;
    const QRect available = screen->availableGeometry();
    if (height() <= available.height())
        return;
    // A page without a field (the Disclaimer) holds the focus itself: nothing of it is low,
    // and the window goes back to where it stood before the focus moved it, tabs and all.
    const auto pages = Pages();
    if (std::find(pages.begin(), pages.end(), focused) != pages.end()) {
        if (followed_ && y() == followed_->to)
            move(x(), followed_->from);
        followed_.reset();
        return;
    }
    const QRect control(focused->mapToGlobal(QPoint(0, 0)), focused->size());
    const auto shows = [&](int dy) {
        return control.top() + dy >= available.top() && control.bottom() + dy <= available.bottom();
    };
    // Back where it stood, once the focused control shows whole there; a window the user
    // moved since stays where the user put it.
    if (followed_ && y() != followed_->to)
        followed_.reset();
    if (followed_ && shows(followed_->from - y())) {
        move(x(), followed_->from);
        followed_.reset();
        return;
    }
    // The window is taller than the screen: it moves up or down by the least that shows the
    // focused control whole.
    int dy = 0;
    if (control.bottom() > available.bottom())
        dy = available.bottom() - control.bottom();
    else if (control.top() < available.top())
        dy = available.top() - control.top();
    if (dy == 0)
        return;
    const int from = followed_ ? followed_->from : y();
    move(x(), y() + dy);
    followed_ = Followed{from, y()};
}

void TKalvero::OnFocusChanged(QWidget* old, QWidget* now) {
    KeepOnScreen(now);
    MarkFocusedMaterial();
    if (showingPage_ || !old || !now || old->window() != this || now->window() != this)
        return;
    const auto entered = [&](QWidget* page) {
        return page->isAncestorOf(now) && !page->isAncestorOf(old);
    };
    if (entered(GeometryF))
        OnGeometryEnter();
    else if (entered(BendingF))
        OnBendingEnter();
    else if (entered(BucklingF))
        OnBuckEnter();
}
