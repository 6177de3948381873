#pragma once

#include "core/Dialogos.h"
#include "livro/Receita.h"
#include "web/LeitorReceitasWeb.h"

#include <QObject>
#include <QTemporaryFile>

#include <memory>

namespace panelora {

// A recipe of a web page or a saved page, on its way to the editor: read in the
// background, picked when the page holds several, its picture kept in a working file
// until the editor copies it in.
class ImportacaoReceitaWeb : public QObject {
    Q_OBJECT
  public:
    ImportacaoReceitaWeb(Dialogos& dialogos, QString pastaAplicacao, QObject* pai);

    // Asks for the address or file when `entrada` is empty. Turned away while one is read.
    void Importar(QString entrada);

  Q_SIGNALS:
    // `arquivoFigura` is empty when the recipe came without a picture.
    void ReceitaLida(const Receita& receita, const QString& arquivoFigura);
    // A reading ended, with a recipe or with the cook told why not.
    void Concluida();

  private:
    void Receber(EntradaLida entrada);
    QString GuardarFigura(const QByteArray& figura);

    Dialogos& dialogos_;
    QString pastaAplicacao_;
    LeitorReceitasWeb leitor_;
    std::unique_ptr<QTemporaryFile> figura_;
    bool emCurso_ = false;
};

}  // namespace panelora
