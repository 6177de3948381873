#include "cli/ArgumentosCli.h"

namespace panelora {
namespace {

ArgumentosCli ErroUso(QString mensagem) {
    ArgumentosCli argumentos;
    argumentos.erroUso = std::move(mensagem);
    return argumentos;
}

// Digits only: QString::toLongLong would also take a sign and surrounding spaces.
std::optional<qint64> LerId(const QString& texto) {
    if (texto.isEmpty()) return std::nullopt;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const qint64 id = texto.toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

}  // namespace

ArgumentosCli LerArgumentosCli(const QStringList& argumentos) {
    ArgumentosCli lidos;
    qsizetype i = 0;
    for (; i < argumentos.size() && argumentos[i].startsWith(u'-'); ++i) {
        const QString& opcao = argumentos[i];
        if (opcao == u"--help" || opcao == u"-h") {
            lidos.comando = ComandoCli::Ajuda;
            return lidos;
        }
        if (opcao == u"--version") {
            lidos.comando = ComandoCli::Versao;
            return lidos;
        }
        if (opcao == u"--pasta") {
            if (++i == argumentos.size())
                return ErroUso(QStringLiteral("Falta a pasta de --pasta."));
            lidos.pasta = argumentos[i];
        } else if (opcao.startsWith(u"--pasta=")) {
            lidos.pasta = opcao.sliced(8);
        } else {
            return ErroUso(QStringLiteral("Opção desconhecida: ") + opcao);
        }
        if (lidos.pasta->isEmpty())
            return ErroUso(QStringLiteral("A pasta de --pasta está vazia."));
    }
    if (i == argumentos.size()) return ErroUso(QStringLiteral("Falta o comando."));

    const QString& comando = argumentos[i++];
    qsizetype esperados = 0;
    if (comando == u"listar") {
        lidos.comando = ComandoCli::Listar;
    } else if (comando == u"mostrar") {
        lidos.comando = ComandoCli::Mostrar;
        if (i == argumentos.size()) return ErroUso(QStringLiteral("Falta o número da receita."));
        const std::optional<qint64> id = LerId(argumentos[i]);
        if (!id) return ErroUso(QStringLiteral("Número de receita inválido: ") + argumentos[i]);
        lidos.idReceita = *id;
        esperados = 1;
    } else {
        return ErroUso(QStringLiteral("Comando desconhecido: ") + comando);
    }
    if (i + esperados < argumentos.size())
        return ErroUso(QStringLiteral("Argumento a mais: ") + argumentos[i + esperados]);
    return lidos;
}

QString TextoUso() {
    return QStringLiteral(
        "Uso: panelora-cli [--pasta PASTA] COMANDO [ARGUMENTOS]\n"
        "\n"
        "Comandos:\n"
        "  listar          uma linha por receita, em ordem de nome: número, nome, tipo e\n"
        "                  origem, separados por tabulação\n"
        "  mostrar ID      a receita de número ID como texto\n"
        "\n"
        "Opções:\n"
        "  --pasta PASTA   a pasta do programa, onde está dadosr.lst; sem ela, a de\n"
        "                  PANELORA_PASTA, a da cópia portátil ou a pasta de dados do usuário\n"
        "  --help, -h      mostra este texto\n"
        "  --version       mostra a versão\n"
        "\n"
        "Saída: 0 quando deu certo, 1 quando falhou, 2 quando o uso está errado.\n");
}

}  // namespace panelora
