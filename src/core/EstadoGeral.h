#pragma once

#include "core/BancoDados.h"
#include "core/Recordset.h"

#include <QChar>
#include <QString>

namespace panelora {

// The process-wide values the screens share, owned by the main window and handed to
// each screen: the book, the scratch SQL text, the two result-set slots, the locale's
// decimal separator and the program folder.
struct EstadoGeral {
    EstadoGeral(const QString& caminhoAplicacao, QChar separadorDecimal);

    QString caminhoAplicacao;  // ends with "/"
    BancoDados banco;
    QString strSQL;
    Recordset rsGeral;
    Recordset rsAuxiliar;
    QChar strSeparadorDecimal;

    const QString& strConexao() const { return banco.strConexao(); }
};

}  // namespace panelora
