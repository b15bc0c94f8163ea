// Makes the program's desktop icon from one of its own pictures: the picture scaled to a square of
// the given size, written as PNG (icon themes take PNG, not JPEG).
//   make_icon SOURCE.jpg SIZE TARGET.png

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icon SOURCE SIZE TARGET.png\n");
        return 2;
    }
    // The application object lets Qt find its image plug-ins.
    QCoreApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]), target = QString::fromLocal8Bit(argv[3]);
    const int size = QString::fromLatin1(argv[2]).toInt();
    QImage picture;
    if (size < 16 || !picture.load(source)) {
        std::fprintf(stderr, "make_icon: cannot read %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    const QImage icon = picture.scaled(size, size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                            .copy(0, 0, size, size);
    if (!icon.save(target, "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
