/*
 * Turns MealMaster text into recipes with a line-driven state machine. LerMealMaster decodes each
 * line and feeds it to Leitura, where a header line opens a recipe that then moves from fields to
 * ingredients to method, never back. Ingredients wait in two column buffers until FecharBloco
 * moves them into the recipe, and Concluir delivers the recipe at an end mark, the next header or
 * the end of input. PareceMealMaster uses the same header pattern to recognise such a file.
 */
#include "formatos/LeitorMealMaster.h"

#include "formatos/CodificacaoTexto.h"
#include "livro/ReceitaSchemaOrg.h"

#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace panelora {
namespace {

// Past these a recipe is cut: no real one comes near them, an endless file does.
constexpr qsizetype kMaximoModo = 200'000;
constexpr qint64 kMaximoLinha = 64 * 1024;
constexpr qint64 kAmostraCodificacao = 64 * 1024;

const QRegularExpression& Cabecalho() {
    // Nothing anchors the end, so text after the program's name, or a '\r' left by
    // PareceMealMaster, does not matter. Being static, the pattern is compiled once.
    static const QRegularExpression padrao(
        QStringLiteral("^(?:M{5}|-{5,})-*\\s*Recipe\\s+via\\s+Meal-?Master"),
        QRegularExpression::CaseInsensitiveOption);
    return padrao;
}

bool EhFimReceita(QStringView linha) {
    const QStringView limpa = linha.trimmed();
    // Exactly five: a line of ten dashes is no end mark but a section without a name.
    return limpa == u"MMMMM" || limpa == u"-----";
}

// "MMMMM-----FOR THE SAUCE-----": the section's name, or absent for no such line.
// Header, section and end lines all start with five Ms or dashes: a look at the first
// characters spares the other lines the patterns.
bool PodeSerMarca(QStringView linha) {
    return linha.startsWith(u"MMMMM") || linha.startsWith(u"-----");
}

std::optional<QString> Secao(QStringView linha) {
    if (!PodeSerMarca(linha)) return std::nullopt;
    // The lazy group leaves the closing dashes to the tail of the pattern but keeps those inside a
    // name. A line of dashes alone gives an empty name, which is still a section and not an absent
    // one.
    static const QRegularExpression padrao(QStringLiteral("^(?:M{5}|-{5,})-*(.*?)-*\\s*$"));
    const QRegularExpressionMatch partes = padrao.match(linha);
    if (!partes.hasMatch()) return std::nullopt;
    return partes.captured(1).trimmed();
}

// The units MealMaster writes in its two-letter unit column.
bool EhUnidade(QStringView unidade) {
    // Case counts: "t" and "T" are separate entries, and "TB" is refused. A blank column passes
    // too, since an ingredient may have no unit.
    static const QSet<QString> unidades{
        u"x"_qs,  u"sm"_qs, u"md"_qs, u"lg"_qs, u"cn"_qs, u"pk"_qs, u"pn"_qs, u"dr"_qs, u"ds"_qs,
        u"ct"_qs, u"bn"_qs, u"sl"_qs, u"ea"_qs, u"t"_qs,  u"ts"_qs, u"T"_qs,  u"tb"_qs, u"fl"_qs,
        u"c"_qs,  u"pt"_qs, u"qt"_qs, u"ga"_qs, u"oz"_qs, u"lb"_qs, u"ml"_qs, u"cb"_qs, u"cl"_qs,
        u"dl"_qs, u"l"_qs,  u"mg"_qs, u"cg"_qs, u"dg"_qs, u"g"_qs,  u"kg"_qs};
    return unidade.isEmpty() || unidades.contains(unidade.toString());
}

bool EhQuantidade(QStringView quantidade) {
    // A number, a fraction or a mixed number, alone or as a range: "1.5", "1/2" and "1 1/2-2"
    // pass, "about 1" does not. Together with the unit list this keeps prose from being taken for
    // an ingredient.
    static const QRegularExpression padrao(
        QStringLiteral("^(?:\\d+(?:[.,]\\d+)?|\\d*/\\d+|\\d+ \\d+/\\d+)(?:-(?:\\d+(?:[.,]\\d+)?|"
                       "\\d*/\\d+|\\d+ \\d+/\\d+))?$"));
    return quantidade.isEmpty() || padrao.match(quantidade).hasMatch();
}

// One ingredient as the columns hold it: quantity in 0-6, unit in 8-9, the rest from 11.
struct Coluna {
    QString quantidade;
    QString unidade;
    QString texto;
    bool continuacao = false;  // "-finely chopped": the line above goes on
};

std::optional<Coluna> LerColuna(QStringView parte) {
    // Twelve characters leave at least one for the text at 11, and the columns must be parted by
    // blanks at 7 and 10. "      2 c  flour" gives "2", "c" and "flour".
    if (parte.size() < 12 || parte[7] != u' ' || parte[10] != u' ') return std::nullopt;
    Coluna coluna{parte.first(7).trimmed().toString(), parte.sliced(8, 2).trimmed().toString(),
                  parte.sliced(11).trimmed().toString()};
    if (coluna.texto.isEmpty() || !EhQuantidade(coluna.quantidade) || !EhUnidade(coluna.unidade))
        return std::nullopt;
    // A dash after a quantity or a unit is part of the text, so only a line with both columns
    // blank continues another.
    if (coluna.quantidade.isEmpty() && coluna.unidade.isEmpty() && coluna.texto.startsWith(u'-')) {
        coluna.continuacao = true;
        coluna.texto = coluna.texto.sliced(1).trimmed();
    }
    return coluna;
}

// A line of the ingredient block: one column, or two side by side.
std::optional<std::pair<Coluna, std::optional<Coluna>>> LerLinhaIngredientes(QStringView linha) {
    // The right column starts at 41 and LerColuna needs 12 characters, hence at least 53 in all.
    // Both halves must parse; otherwise the line is tried whole, so a long single ingredient that
    // happens to have a blank at 40 is not split.
    if (linha.size() > 52 && linha[40] == u' ') {
        const std::optional<Coluna> esquerda = LerColuna(linha.first(40));
        const std::optional<Coluna> direita = LerColuna(linha.sliced(41));
        if (esquerda && direita) return std::pair{*esquerda, direita};
    }
    const std::optional<Coluna> unica = LerColuna(linha);
    if (!unica) return std::nullopt;
    return std::pair{*unica, std::optional<Coluna>()};
}

// Holds one open recipe at a time and adds finished ones to the result it refers to, which must
// outlive it. Call Concluir after the last line, or a recipe without an end mark is lost.
class Leitura {
  public:
    explicit Leitura(ReceitasMealMaster& resultado) : resultado_(resultado) {}

    void Linha(const QString& linha) {
        // Tested in every state and before anything else, so a header inside a method still starts
        // a new recipe.
        if (PodeSerMarca(linha) && Cabecalho().match(linha).hasMatch()) {
            Concluir();
            receita_.emplace();
            estado_ = Estado::Cabecalho;
            return;
        }
        // Text before the first header, or between an end mark and the next header, belongs to no
        // recipe.
        if (!receita_) return;
        // Must come before the section test, whose pattern also matches a bare "MMMMM" or "-----".
        if (EhFimReceita(linha)) return Concluir();
        // A line that one state refuses is offered to the next in the same call, so none is lost
        // at a change. "Mix the flour." right after the fields is no field and no ingredient, and
        // becomes the first line of the method.
        switch (estado_) {
            case Estado::Cabecalho:
                if (LerCampo(linha)) return;
                estado_ = Estado::Ingredientes;
                [[fallthrough]];
            case Estado::Ingredientes:
                if (LerIngredientes(linha)) return;
                FecharBloco();
                estado_ = Estado::Modo;
                [[fallthrough]];
            case Estado::Modo:
                return LerModo(linha);
        }
    }

    // A recipe the file left open ends with it.
    void Concluir() {
        if (!receita_) return;
        // Ingredients may still wait in the column buffers; they must join the recipe before it is
        // moved away.
        FecharBloco();
        Receita& receita = *receita_;
        while (!modo_.isEmpty() && modo_.back().isEmpty()) modo_.removeLast();
        receita.modo = modo_.join(QStringLiteral("\r\n"));
        if (receita.nome.trimmed().isEmpty())
            resultado_.avisos << QStringLiteral("Uma receita sem título foi recusada.");
        else
            resultado_.receitas.push_back(std::move(receita));
        // The column buffers were emptied by FecharBloco and the state is set by the next header,
        // so this and the method's fields are what remains to reset.
        receita_.reset();
        modo_.clear();
        tamanhoModo_ = 0;
        cortada_ = false;
    }

  private:
    enum class Estado { Cabecalho, Ingredientes, Modo };

    // True when the line was used up; false ends the header for good. Blank lines are used up, so
    // they do not end it.
    bool LerCampo(const QString& linha) {
        static const QRegularExpression campo(
            QStringLiteral("^\\s*(Title|Categories|Yield|Servings)\\s*:\\s*(.*)$"),
            QRegularExpression::CaseInsensitiveOption);
        if (linha.trimmed().isEmpty()) return true;
        const QRegularExpressionMatch partes = campo.match(linha);
        if (!partes.hasMatch()) return false;
        const QString nome = partes.captured(1).toLower();
        const QString valor = partes.captured(2).trimmed();
        if (nome == u"title") {
            receita_->nome = valor;
        } else if (nome == u"categories") {
            QStringList categorias = valor.split(u',', Qt::SkipEmptyParts);
            for (QString& categoria : categorias) categoria = categoria.trimmed();
            // Drops parts that were only blanks, which the split kept and the trimming emptied.
            categorias.removeAll(QString());
            // "Cakes, Chocolate" files the recipe under "Cakes" and notes "Categorias: Cakes,
            // Chocolate"; a single category needs no note.
            if (!categorias.isEmpty()) receita_->classificacao = categorias.front();
            if (categorias.size() > 1)
                receita_->observacao =
                    QStringLiteral("Categorias: ") + categorias.join(QStringLiteral(", "));
        } else {
            // The first number counts: "4-6 servings" gives 4 and "1,5" gives 1.5. Without a
            // number the servings keep their default.
            static const QRegularExpression numero(QStringLiteral("(\\d+(?:[.,]\\d+)?)"));
            const QRegularExpressionMatch lido = numero.match(valor);
            if (lido.hasMatch())
                receita_->porcoes = lido.captured(1).replace(u',', u'.').toDouble();
        }
        return true;
    }

    bool LerIngredientes(const QString& linha) {
        if (linha.trimmed().isEmpty()) {
            // Ends the block but not the state, so a further block may follow; its left column
            // then comes after this one's right column.
            FecharBloco();
            return true;
        }
        if (std::optional<QString> secao = Secao(linha)) {
            // The book has no sections of ingredients; the name is no ingredient either.
            FecharBloco();
            return true;
        }
        const auto lida = LerLinhaIngredientes(linha);
        // The first line that fits no column layout starts the method, and later lines are not
        // tried as ingredients again.
        if (!lida) return false;
        Juntar(esquerda_, lida->first);
        if (lida->second) Juntar(direita_, *lida->second);
        return true;
    }

    void Juntar(std::vector<LinhaIngrediente>& coluna, const Coluna& lida) {
        // With nothing above it in its column, as after a blank line or a section, a continuation
        // is kept as an ingredient of its own, without the dash.
        if (lida.continuacao && !coluna.empty()) {
            coluna.back().nome += u' ' + lida.texto;
            return;
        }
        coluna.push_back(NovaLinhaIngrediente(lida.quantidade, lida.unidade, lida.texto));
    }

    // Two columns are read down the left one, then down the right one.
    void FecharBloco() {
        if (!receita_) return;
        std::vector<LinhaIngrediente>& linhas = receita_->ingredientes;
        for (auto* coluna : {&esquerda_, &direita_}) {
            for (LinhaIngrediente& linha : *coluna) {
                if (static_cast<qsizetype>(linhas.size()) >= kMaximoIngredientesLidos) {
                    Cortar();
                    break;
                }
                linhas.push_back(std::move(linha));
            }
            // Runs after a cut too: what did not fit is dropped here and cannot end up in the next
            // recipe.
            coluna->clear();
        }
    }

    void LerModo(const QString& linha) {
        if (std::optional<QString> secao = Secao(linha)) {
            // The method keeps a section's name as a line of its own; a nameless divider vanishes.
            if (!secao->isEmpty()) Acrescentar(*secao);
            return;
        }
        const QString limpa = linha.trimmed();
        // Blank lines between paragraphs stay as one.
        if (limpa.isEmpty() && (modo_.isEmpty() || modo_.back().isEmpty())) return;
        Acrescentar(limpa);
    }

    void Acrescentar(const QString& linha) {
        if (tamanhoModo_ + linha.size() > kMaximoModo) return Cortar();
        // The 2 counts the "\r\n" that Concluir puts between lines.
        tamanhoModo_ += linha.size() + 2;
        modo_ << linha;
    }

    void Cortar() {
        // Many lines may pass a bound, but a recipe gets one notice. Reading goes on, since the
        // end mark or the next header has still to be found.
        if (cortada_) return;
        cortada_ = true;
        resultado_.avisos << QStringLiteral("A receita \"%1\" era grande demais e foi cortada.")
                                 .arg(receita_->nome.trimmed());
    }

    ReceitasMealMaster& resultado_;
    std::optional<Receita> receita_;
    Estado estado_ = Estado::Cabecalho;
    // The two sides of the current block, filled line by line and kept apart so that a
    // continuation joins the ingredient above it on its own side.
    std::vector<LinhaIngrediente> esquerda_;
    std::vector<LinhaIngrediente> direita_;
    QStringList modo_;
    qsizetype tamanhoModo_ = 0;
    bool cortada_ = false;
};

}  // namespace

bool PareceMealMaster(QByteArrayView inicio) {
    int linhas = 0;
    for (QByteArrayView resto = inicio; !resto.isEmpty() && linhas < 50; ++linhas) {
        const qsizetype fim = resto.indexOf('\n');
        const QByteArrayView linha = fim < 0 ? resto : resto.first(fim);
        // Latin-1 gives every byte a character, so this cannot fail on bytes of another encoding,
        // and the header itself is plain ASCII.
        if (Cabecalho().match(QString::fromLatin1(linha)).hasMatch()) return true;
        resto = fim < 0 ? QByteArrayView() : resto.sliced(fim + 1);
    }
    return false;
}

ReceitasMealMaster LerMealMaster(QIODevice& arquivo, const QString& codificacao) {
    ReceitasMealMaster resultado;
    // The sample is peeked, not read, so the lines below still start at the first byte.
    const QString nome = codificacao.isEmpty()
                             ? DetectarCodificacao(arquivo.peek(kAmostraCodificacao))
                             : codificacao;
    std::optional<DecodificadorTexto> decodificador = DecodificadorTexto::Criar(nome);
    if (!decodificador) {
        resultado.avisos << QStringLiteral("Codificação desconhecida: %1.").arg(nome);
        return resultado;
    }
    Leitura leitura(resultado);
    while (!arquivo.atEnd()) {
        QByteArray linha = arquivo.readLine(kMaximoLinha);
        // What a line holds past the bound is dropped, up to its end.
        if (!linha.endsWith('\n'))
            while (!arquivo.atEnd() && !arquivo.readLine(kMaximoLinha).endsWith('\n')) {
            }
        while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
        leitura.Linha(decodificador->Decodificar(linha));
    }
    leitura.Concluir();
    return resultado;
}

}  // namespace panelora
