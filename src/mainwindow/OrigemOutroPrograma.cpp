/*
 * Stores the ticked recipes read from another program and reports the outcome as text. Importar
 * hands InserirEscolhidas a generator that yields one recipe per call, passing over unticked,
 * nameless and declined entries, until it returns nothing. The counters and the position live
 * outside the generator, so they carry over between its calls and feed the final text.
 */
#include "mainwindow/OrigemOutroPrograma.h"

#include "livro/LivroPacotes.h"
#include "livro/Progresso.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace panelora {

QStringList OrigemOutroPrograma::Nomes() const {
    QStringList nomes;
    // A nameless recipe still gets its empty entry, so position i here stays the recipe that
    // marcadas[i] stands for in Importar.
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
    QSet<QString> guardados;
    bool primeira = true;
    size_t proxima = 0;
    // The shorter of the two bounds every index below; recipes past the end of marcadas count as
    // not ticked.
    const size_t total = std::min(lidas_.receitas.size(), marcadas.size());
    // First called under the write lock, so the names read are those the commit meets.
    const auto proximaNova = [&]() -> std::optional<ReceitaNova> {
        if (std::exchange(primeira, false)) {
            guardados = NomesGuardados(livro);
            if (progresso)
                progresso->Iniciar({}, static_cast<int>(std::count(
                                           marcadas.begin(), marcadas.begin() + total, true)));
        }
        while (proxima < total) {
            const size_t i = proxima++;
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
            // Names taken in this run count as well: of two ticked recipes with the same new name,
            // the first passes and the second is put to aceitarDuplicada.
            guardados.insert(chave);
            Receita receita = importada.receita;
            receita.nome = nome;
            std::function<QByteArray()> figura;
            // The picture is copied only when the function is called. It refers into lidas_, which
            // must stay unchanged until InserirEscolhidas returns.
            if (!importada.figura.isEmpty()) figura = [&importada] { return importada.figura; };
            return ReceitaNova{std::move(receita), std::move(figura)};
        }
        return std::nullopt;
    };
    const size_t gravadas = InserirEscolhidas(livro, proximaNova, hoje, progresso).size();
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
