/*
 * Runs the backup command, turning the result of RealizarBackup into a message and an exit code.
 */
#include "backup/BackupLivro.h"
#include "cli/ComandosBackup.h"
#include "cli/ComandosCli.h"
#include "livro/Progresso.h"

#include <QFileInfo>

namespace panelora {

int ComandoBackup(LivroReceitas& livro, const QString& arquivo, Progresso& progresso,
                  QTextStream& saida, QTextStream& erros) {
    const bool certo = RealizarBackup(livro, QFileInfo(arquivo).absoluteFilePath(), progresso);
    // Progress is concluded on success and failure alike, before either message is written.
    progresso.Concluir();
    if (!certo) {
        erros << QStringLiteral("Unidade/Diretório Indisponível no Momento!: ") << arquivo << u'\n';
        return kSaidaFalha;
    }
    saida << QStringLiteral("Cópia de Segurança Realizada com Sucesso!\n");
    return kSaidaSucesso;
}

}  // namespace panelora
