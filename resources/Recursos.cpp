#include "Recursos.h"

#include <QResource>
#include <QtEndian>

// A static library's resources are not registered by themselves.
static bool RegistrarSkin() {
    Q_INIT_RESOURCE(panelora);
    return true;
}

namespace panelora {

QImage ImagemSkin(const QString& nome) {
    [[maybe_unused]] static const bool registrada = RegistrarSkin();
    const QResource recurso(QStringLiteral(":/skin/") + nome + QStringLiteral(".argb"));
    constexpr qint64 kCabecalho = 12;
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression ||
        recurso.size() < kCabecalho)
        return {};
    const uchar* dados = recurso.data();
    const auto largura = qFromLittleEndian<quint32>(dados);
    const auto altura = qFromLittleEndian<quint32>(dados + 4);
    const auto formato = static_cast<QImage::Format>(qFromLittleEndian<quint32>(dados + 8));
    if (recurso.size() != kCabecalho + qint64(largura) * altura * 4 ||
        (formato != QImage::Format_RGB32 && formato != QImage::Format_ARGB32_Premultiplied))
        return {};
    // The resource lives as long as the program, so the image can point into it.
    return QImage(dados + kCabecalho, int(largura), int(altura), int(largura) * 4, formato);
}

}  // namespace panelora
