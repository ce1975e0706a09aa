// The menu behind the button beside the exit image, its shortcuts, and the dialogs it opens.
#include "app/form/kalvero.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QToolButton>

#ifndef ZOLK_VERSION
#define ZOLK_VERSION "0"
#endif

namespace {

// The keyboard, as the shortcuts dialog lists it.
const char* const kKeys =
    "<table cellspacing='4'>"
    "<tr><td>Ctrl+N</td><td>New calculation</td></tr>"
    "<tr><td>Ctrl+O</td><td>Open a calculation</td></tr>"
    "<tr><td>Ctrl+S, Ctrl+Shift+S</td><td>Save, Save as</td></tr>"
    "<tr><td>Ctrl+E</td><td>Export the calculation sheet (PDF)</td></tr>"
    "<tr><td>Ctrl+P</td><td>Print the calculation sheet</td></tr>"
    "<tr><td>Ctrl+Shift+C</td><td>Copy the shown page's results</td></tr>"
    "<tr><td>Ctrl+D</td><td>Section details: the exact section and its torsion</td></tr>"
    "<tr><td>Ctrl+L</td><td>Pick a rolled or hollow profile by name</td></tr>"
    "<tr><td>Ctrl+Tab, Ctrl+PgDown</td><td>The next page</td></tr>"
    "<tr><td>Ctrl+Shift+Tab, Ctrl+PgUp</td><td>The previous page</td></tr>"
    "<tr><td>Tab, Shift+Tab</td><td>The fields and buttons of the page</td></tr>"
    "<tr><td>Arrows</td><td>The next picture button of a group, the next material</td></tr>"
    "<tr><td>Space, Return</td><td>Choose the picture button</td></tr>"
    "<tr><td>F10</td><td>This menu</td></tr>"
    "<tr><td>Ctrl+Q, Alt+F4</td><td>Quit</td></tr>"
    "</table>";

} // namespace

// Builds the menu on MenuButton and reads units_ and highContrast_ only now, so the check marks
// start from the values they hold at this moment. Later unit changes reach the menu through
// unitActions_, which SetUnits updates.
void TKalvero::BuildMenu() {
    auto* menu = new QMenu(MenuButton);
    menu->setAccessibleName(QStringLiteral("Menu"));
    // Each action goes into both the menu and the window. With a window-wide context, its key
    // works whenever the window is active, whether or not the menu is open. The returned action is
    // not used by the calls below.
    const auto add = [this, menu](const QString& text, QKeySequence key, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action); // the shortcut works while the menu is closed
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &TKalvero::OnNew);
    add(QStringLiteral("&Open…"), QKeySequence(Qt::CTRL | Qt::Key_O), &TKalvero::OnOpen);
    // The submenu is filled once now and again just before each showing, so it lists the recent
    // files as they are when it opens.
    recentMenu_ = menu->addMenu(QStringLiteral("Open &Recent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &TKalvero::FillRecentMenu);
    FillRecentMenu();
    menu->addSeparator();
    add(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &TKalvero::OnSave);
    add(QStringLiteral("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &TKalvero::OnSaveAs);
    add(QStringLiteral("&Export Calculation Sheet…"), QKeySequence(Qt::CTRL | Qt::Key_E),
        &TKalvero::OnSaveSheet);
    add(QStringLiteral("&Print…"), QKeySequence(Qt::CTRL | Qt::Key_P), &TKalvero::OnPrint);
    // The title block has no key, so it is added directly rather than through add.
    menu->addAction(QStringLiteral("Sheet &Title Block…"), this, &TKalvero::OnTitleBlock);
    menu->addSeparator();
    // This is the window's Ctrl+Shift+C. The result groups' right-click copies are bound to the
    // same key only within their own widget.
    add(QStringLiteral("&Copy Results"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        &TKalvero::CopyResults);
    add(QStringLiteral("Section &Details…"), QKeySequence(Qt::CTRL | Qt::Key_D),
        &TKalvero::ShowSectionDetails);
    add(QStringLiteral("Pro&file…"), QKeySequence(Qt::CTRL | Qt::Key_L), &TKalvero::PickProfile);
    QMenu* units = menu->addMenu(QStringLiteral("&Units"));
    // An action group is exclusive by default, so checking one system unchecks the other two.
    auto* group = new QActionGroup(units);
    // The order must follow the integer values of zolk::UnitSystem. SetUnits checks
    // unitActions_[i] when i equals static_cast<int>(system); for example, KilonewtonMetre sits at
    // index 1 and is checked when the system's value is 1.
    const std::pair<const char*, zolk::UnitSystem> systems[] = {
        {"N, mm", zolk::UnitSystem::NewtonMillimetre},
        {"kN, m", zolk::UnitSystem::KilonewtonMetre},
        {"kip, in (US)", zolk::UnitSystem::KipInch}};
    for (std::size_t i = 0; i < std::size(systems); ++i) {
        const zolk::UnitSystem system = systems[i].second;
        QAction* action = units->addAction(QString::fromUtf8(systems[i].first));
        action->setCheckable(true);
        // Only the system in use when the menu is built starts checked. A remembered system shown
        // later is marked through SetUnits.
        action->setChecked(system == units_);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, system] { SetUnits(system); });
        unitActions_[i] = action;
    }
    // The high-contrast action is checked before it is connected, so building the menu never calls
    // SetHighContrast. Only a later toggle does.
    contrastAction_ = menu->addAction(QStringLiteral("&High-Contrast Results"));
    contrastAction_->setCheckable(true);
    contrastAction_->setChecked(highContrast_);
    connect(contrastAction_, &QAction::toggled, this, [this](bool on) { SetHighContrast(on); });
    menu->addSeparator();
    // The box shows kKeys as a rich-text table with only a Close button. It is modal and destroyed
    // when exec returns.
    menu->addAction(QStringLiteral("&Keyboard Shortcuts"), this, [this] {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Keyboard Shortcuts"),
                        QString::fromUtf8(kKeys), QMessageBox::Close, this);
        box.exec();
    });
    // The version comes from ZOLK_VERSION, so a build that does not define it shows "ZOLK 0".
    menu->addAction(QStringLiteral("A&bout ZOLK"), this, [this] {
        QMessageBox::about(
            this, QStringLiteral("About ZOLK"),
            QStringLiteral("<b>ZOLK %1</b><p>A calculator for one straight, prismatic member: "
                           "section values, beam bending, Euler buckling and the checks of "
                           "strength and stability.</p><p>It checks a hand calculation; it "
                           "does not replace one.</p>")
                .arg(QStringLiteral(ZOLK_VERSION)));
    });
    menu->addSeparator();
    // Quit runs OnClose, the same handler as a click on the exit image.
    add(QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &TKalvero::OnClose);
    MenuButton->setMenu(menu);
    // F10 opens it, as a menu bar's key would.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, MenuButton,
            &QToolButton::showMenu);
}
