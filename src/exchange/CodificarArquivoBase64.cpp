#include "exchange/CodificarArquivoBase64.h"

#include "exchange/Base64Class.h"

#include <QFile>

namespace panelora {

std::optional<QString> CodificarArquivoBase64(const QString& caminho) {
    QByteArray conteudo;
    {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
        conteudo = arquivo.readAll();
        if (arquivo.error() != QFileDevice::NoError) return std::nullopt;
    }
    if (conteudo.isEmpty()) return std::nullopt;
    return Base64Class::EncodeByteArray(conteudo);
}

}  // namespace panelora
