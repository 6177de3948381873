#pragma once

#include "exchange/EmailPacote.h"
#include "livro/Receita.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The two e-mails as files, with the build's addresses. Each file is written anew beside its
// name and renamed into place, so a shorter message leaves nothing of an earlier longer one
// and a failed write leaves the earlier file whole. False when writing failed.
namespace panelora {

bool GravarArquivoEmailReceita(const QString& caminho, const Receita& receita,
                               QChar separadorDecimal, const QString& caminhoFigura);

bool GravarArquivoEmailListaCompras(const QString& caminho, const QString& texto);

bool GravarArquivoEmailPacote(const QString& caminho, const NomesPacote& nomesReceitas,
                              const QString& caminhoPacote);

// The box that tells a message file could not be written.
QString TextoFalhaEmail(const QString& caminho);

}  // namespace panelora
