#include "backup/GravacaoContainer.h"

#include "backup/FluxoZlib.h"
#include "backup/RodapeContainer.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace panelora {
GravacaoContainer::GravacaoContainer(const QString& destino, int nivel, Progresso* progresso)
    : saida_(destino) {
    // Written through, a link planted there would carry the file outside; an older file
    // stays until the rename replaces it.
    if (QFileInfo(destino).isSymLink()) QFile::remove(destino);
    falhou_ = !saida_.open(QIODevice::WriteOnly);
    deflacao_ = std::make_unique<DeflacaoBlocos>(saida_, nivel, progresso);
}

GravacaoContainer::~GravacaoContainer() = default;

bool GravacaoContainer::Escrever(QByteArrayView dados) {
    falhou_ =
        falhou_ || !deflacao_->Escrever(dados) || deflacao_->Lidos() > kTamanhoMaximoContainer;
    return !falhou_;
}

bool GravacaoContainer::Confirmar() {
    if (falhou_ || deflacao_->Concluir() != Z_OK) return false;
    const QByteArray rodape = EscreverRodape(static_cast<qint32>(deflacao_->Lidos()));
    return saida_.write(rodape) == rodape.size() && saida_.commit();
}

}  // namespace panelora
