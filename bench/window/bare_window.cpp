// The floor of the start-up figures: a bare Qt program that shows one empty widget, built
// the same way as the calculator. Variants split the calculator's extra cost:
//   outline  frameless at the calculator's size and place, 530 x 845 at 232, 125, with one
//            label: the window the calculator is measured against
//   large    frameless at the old full-screen bounds, 1600 x 1200 at 0, 0
//   text     as large, plus one label, so that the fonts are loaded and text is drawn
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const auto is = [&](const char* variant) {
        return argc > 1 && std::strcmp(argv[1], variant) == 0;
    };
    const bool outline = is("outline");
    const bool text = is("text") || outline;
    const bool large = is("large") || is("text");
    QWidget window;
    if (large || outline) {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        if (outline)
            window.setGeometry(232, 125, 530, 845);
        else
            window.setGeometry(0, 0, 1600, 1200);
    }
    if (text)
        (new QLabel(QStringLiteral("Material"), &window))->move(30, 30);
    window.show();
    return QApplication::exec();
}
