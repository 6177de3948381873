// The search's queries over a big book, beside the same SQL run through the bare SQLite C API
// with its stock like() and NOCASE: what our case rules for accented letters cost. Each side
// opens the book, reads every column of every row found, and closes it.
#include "LivroGrande.h"

#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"
#include "livro/ReceitasLista.h"
#include "search/ConsultaPesquisa.h"
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using Valor = std::variant<std::monostate, sqlite3_int64, double, std::string>;

constexpr int kReceitas = 100'000;
constexpr int kIngredientesPorReceita = 10;
constexpr double kMeta = 1.5;
constexpr int kRodadas = 15;

void Falhar(const char* motivo) {
    std::fprintf(stderr, "bench_search: %s\n", motivo);
    std::exit(1);
}

void Vincular(sqlite3_stmt* comando, int indice, const QVariant& valor) {
    if (valor.typeId() == QMetaType::Double) {
        sqlite3_bind_double(comando, indice, valor.toDouble());
        return;
    }
    const QByteArray texto = valor.toString().toUtf8();
    sqlite3_bind_text(comando, indice, texto.constData(), static_cast<int>(texto.size()),
                      SQLITE_TRANSIENT);
}

Valor LerValor(sqlite3_stmt* comando, int coluna) {
    switch (sqlite3_column_type(comando, coluna)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(comando, coluna);
        case SQLITE_FLOAT:
            return sqlite3_column_double(comando, coluna);
        case SQLITE_NULL:
            return {};
        default:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna)),
                               static_cast<size_t>(sqlite3_column_bytes(comando, coluna)));
    }
}

// The reference: a fresh connection with nothing registered, as stock SQLite compares text.
size_t ConsultaCrua(const QString& caminho, const QString& sqlConsulta,
                    const panelora::Parametros& parametros) {
    sqlite3* banco = nullptr;
    if (sqlite3_open_v2(caminho.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        Falhar("cannot open the book");
    sqlite3_stmt* comando = nullptr;
    const QByteArray sql = sqlConsulta.toUtf8();
    if (sqlite3_prepare_v2(banco, sql.constData(), -1, &comando, nullptr) != SQLITE_OK)
        Falhar(sqlite3_errmsg(banco));
    for (int i = 0; i < parametros.size(); ++i) Vincular(comando, i + 1, parametros[i]);
    std::vector<std::vector<Valor>> linhas;
    const int colunas = sqlite3_column_count(comando);
    while (sqlite3_step(comando) == SQLITE_ROW) {
        std::vector<Valor>& linha = linhas.emplace_back();
        linha.reserve(static_cast<size_t>(colunas));
        for (int c = 0; c < colunas; ++c) linha.push_back(LerValor(comando, c));
    }
    sqlite3_finalize(comando);
    sqlite3_close(banco);
    return linhas.size();
}

// The search's conditions run as the list runs them, on the list's columns.
void Comparar(const char* nome, panelora::LivroReceitas& livro,
              const panelora::CriteriosPesquisa& criterios) {
    const std::optional<panelora::ConsultaLista> consulta =
        panelora::MontarFiltroPesquisa(criterios, u',');
    if (!consulta) Falhar("criteria refused");
    if (!livro.ExisteReceita(*consulta)) Falhar("nothing found");
    const QString sql = QString::fromUtf16(panelora::kConsultaListaReceitas) +
                        QStringLiteral(" Where ") + consulta->condicoes;
    size_t nossas = 0;
    size_t delas = 0;
    const auto ler = [&] {
        nossas = static_cast<size_t>(
            livro.Banco().AbrirRecordset(sql, consulta->parametros).RecordCount());
    };
    const auto lerCru = [&] {
        delas = ConsultaCrua(livro.Banco().strConexao(), sql, consulta->parametros);
    };
    // Rounds alternate between the two sides, so a busy machine slows both alike.
    double nosso = std::numeric_limits<double>::max();
    double referencia = nosso;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        nosso = std::min(nosso, panelora::bench::MelhorTempo(ler, 1));
        referencia = std::min(referencia, panelora::bench::MelhorTempo(lerCru, 1));
    }
    if (nossas != delas || nossas == 0) Falhar("the two sides found different recipes");
    std::printf("# %s: %zu recipes found, ours %.1f ms, reference %.1f ms\n", nome, nossas,
                nosso * 1000, referencia * 1000);
    panelora::bench::ImprimirRazao(nome, nosso, referencia, kMeta);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    if (!pasta.isValid()) Falhar("no temporary folder");
    const QString caminho = pasta.filePath(QStringLiteral("dadosr.lst"));
    panelora::bench::GravarLivroGrande(caminho, kReceitas, kIngredientesPorReceita);
    panelora::BancoDados banco(caminho);
    panelora::LivroReceitas livro(banco, pasta.path() + u'/');
    Comparar("search_name", livro, {.nome = QStringLiteral("bolo de limão")});
    Comparar("search_ingredient", livro, {.ingrediente = QStringLiteral("Açúcar")});
    return 0;
}
