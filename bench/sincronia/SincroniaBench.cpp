// The sync of a 10,000-recipe book with its Nextcloud Cookbook folder. Idle (nothing changed
// on either side), beside a plain reference that reads every recipe.json whole and parses it:
// what any look at the folder's contents costs. Then the time of a sync that finds 10 recipes
// changed, 5 in the book and 5 in the folder.
#include "livro/EsquemaBanco.h"
#include "livro/LivroPacotes.h"
#include "sincronia/SincroniaPasta.h"
#include "support/Medicao.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kReceitas = 10'000;
constexpr int kAlteradas = 10;

using panelora::bench::Falhar;

QByteArray Jpeg(int i) {
    QImage imagem(64, 48, QImage::Format_RGB32);
    imagem.fill(QColor::fromHsv(i % 360, 200, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    return bytes;
}

void Preencher(panelora::LivroReceitas& livro) {
    std::vector<panelora::ReceitaNova> novas;
    for (int i = 0; i < kReceitas; ++i) {
        panelora::Receita receita;
        receita.nome = QStringLiteral("Receita %1").arg(i);
        receita.classificacao = QStringLiteral("Bolos");
        receita.modo = QStringLiteral("Misture tudo.\r\nAsse por 40 minutos.\r\nSirva.");
        receita.porcoes = 8;
        for (const char* linha : {"2 xícaras de farinha de trigo", "1/2 xícara de leite morno",
                                  "1 1/2 colher de chá de sal", "3 ovos", "1 colher de fermento",
                                  "200 g de chocolate", "1 lata de leite condensado"})
            receita.ingredientes.push_back(
                panelora::NovaLinhaIngrediente({}, {}, QString::fromUtf8(linha)));
        novas.push_back({receita, i % 10 == 0 ? std::function([i] { return Jpeg(i); })
                                              : std::function<QByteArray()>()});
    }
    panelora::InserirReceitas(livro, novas, QDate(2026, 1, 1));
}

panelora::ResultadoSincronia Sincronizar(panelora::LivroReceitas& livro, const QString& pasta) {
    panelora::SincroniaPasta sincronia(livro, pasta, QDateTime::currentDateTime());
    panelora::ResultadoSincronia resultado = sincronia.Sincronizar();
    if (!resultado.erros.isEmpty() || !resultado.avisos.isEmpty())
        Falhar(resultado.erros.join(u' ') + resultado.avisos.join(u' '));
    return resultado;
}

int Alteradas(const panelora::ResultadoSincronia& resultado) {
    return resultado.paraPasta + resultado.paraLivro + resultado.conflitos +
           resultado.excluidasLivro + resultado.excluidasPasta;
}

// The reference: every recipe.json read whole and parsed.
void LerTodas(const QString& pasta) {
    qsizetype total = 0;
    for (const QString& nome : QDir(pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile arquivo(pasta + u'/' + nome + QStringLiteral("/recipe.json"));
        if (!arquivo.open(QIODevice::ReadOnly)) Falhar("cannot read a recipe.json");
        total += QJsonDocument::fromJson(arquivo.readAll()).object().size();
    }
    if (total == 0) Falhar("no recipe.json read");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir programa, nuvem;
    const QString pastaLivro = programa.path() + u'/';
    panelora::CriarBancoSeAusente(pastaLivro + QString::fromUtf16(panelora::kNomeArquivoBanco));
    panelora::BancoDados banco(pastaLivro + QString::fromUtf16(panelora::kNomeArquivoBanco));
    panelora::LivroReceitas livro(banco, pastaLivro);
    Preencher(livro);
    if (Sincronizar(livro, nuvem.path()).paraPasta != kReceitas) Falhar("the first sync");
    // Files are trusted by their keys once older than the tick their times move by; the sync
    // after that stores them, as any sync some seconds after the last change does.
    QThread::sleep(4);
    Sincronizar(livro, nuvem.path());

    const auto [ocioso, referencia] = panelora::bench::MedianasAlternadas(
        [&] {
            if (Alteradas(Sincronizar(livro, nuvem.path())) != 0) Falhar("an idle sync changed");
        },
        [&] { LerTodas(nuvem.path()); });
    panelora::bench::ImprimirRazao("sync_idle", ocioso, referencia, 1);

    std::vector<double> tempos;
    std::vector<qint64> ids;
    for (const panelora::ReceitaOrdenada& ordenada : panelora::ReceitasPorNome(livro))
        ids.push_back(ordenada.id);
    for (size_t rodada = 0; rodada < 3; ++rodada) {
        for (size_t i = 0; i < kAlteradas / 2; ++i) {
            panelora::Receita receita = *livro.LerReceita(ids[rodada * 100 + i * 7]);
            receita.modo += QStringLiteral("\r\nRodada %1.").arg(rodada);
            livro.GravarReceita(receita, panelora::EstadoFigura::Guardada(), {});
            // Edited in place to the same size: only the file's times tell it changed.
            const QString caminho =
                nuvem.path() +
                QStringLiteral("/Receita %1/recipe.json").arg(5000 + rodada * 100 + i);
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly)) Falhar("cannot read a recipe.json");
            QByteArray json = arquivo.readAll();
            arquivo.close();
            json.replace("Sirva.", QByteArray("Sirva") + QByteArray::number(rodada).right(1));
            if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) Falhar("cannot write");
            arquivo.write(json);
        }
        const auto inicio = std::chrono::steady_clock::now();
        const int alteradas = Alteradas(Sincronizar(livro, nuvem.path()));
        tempos.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        if (alteradas != kAlteradas) Falhar(QStringLiteral("%1 changed, not 10").arg(alteradas));
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("seconds sync_10_changed %.3f goal 1\n", tempos[1]);
    return 0;
}
