#include "mainwindow/OrigemOutroPrograma.h"

#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"

namespace panelora {

QStringList OrigemOutroPrograma::Nomes() const {
    QStringList nomes;
    for (const ReceitaImportada& importada : lidas_.receitas)
        nomes << importada.receita.nome.trimmed();
    return nomes;
}

QString OrigemOutroPrograma::Importar(
    LivroReceitas& livro, const std::vector<bool>& marcadas,
    const std::function<bool(const QString& nome)>& aceitarDuplicada, const QDate& hoje,
    Progresso* progresso) {
    int duplicadas = 0;
    int semNome = 0;
    // The names are read under the write lock, as the package import reads them.
    const auto escolher = [&] {
        duplicadas = semNome = 0;
        QSet<QString> guardados = NomesGuardados(livro);
        std::vector<ReceitaNova> novas;
        for (size_t i = 0; i < lidas_.receitas.size() && i < marcadas.size(); ++i) {
            if (!marcadas[i]) continue;
            const ReceitaImportada& importada = lidas_.receitas[i];
            const QString nome = importada.receita.nome.trimmed();
            if (nome.isEmpty()) {
                ++semNome;
                continue;
            }
            const QString chave = NomeComparavel(nome);
            if (guardados.contains(chave) && !aceitarDuplicada(nome)) {
                ++duplicadas;
                continue;
            }
            guardados.insert(chave);
            Receita receita = importada.receita;
            receita.nome = nome;
            novas.push_back({std::move(receita), [figura = importada.figura] { return figura; }});
        }
        if (progresso) progresso->Iniciar({}, static_cast<int>(novas.size()));
        return novas;
    };
    const size_t gravadas = InserirEscolhidas(livro, escolher, hoje, progresso).size();
    if (progresso) progresso->Concluir();
    QString texto = QStringLiteral(
                        "%1 receita(s) cadastrada(s), %2 já cadastrada(s) deixada(s) "
                        "de fora, %3 recusada(s) por não ter nome.")
                        .arg(gravadas)
                        .arg(duplicadas)
                        .arg(semNome);
    if (!lidas_.avisos.isEmpty()) texto += QStringLiteral("\n\n") + lidas_.avisos.join(u'\n');
    return texto;
}

}  // namespace panelora
