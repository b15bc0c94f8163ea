#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>

#include <string>

// A short fingerprint of a picture's size, format and every pixel. Equal pictures give equal
// digests; a single changed pixel gives another one.
inline std::string pixelDigest(const QImage& image) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + '/' +
                 QByteArray::number(int(image.format())));
    // Only the pixels: a scan line may end in padding of any value.
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes));
    return hash.result().toHex().left(16).toStdString();
}
