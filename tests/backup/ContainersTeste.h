/*
 * Builds the inputs for the compression tests: repeatable data, containers packed by
 * CompactarDados, and broken variants of them. A container is a zlib stream followed by a 17-byte
 * trailer, and the variants are made by editing one good container at offsets counted back from
 * its end. Both generators use fixed seeds, so a failing case can be run again with the same
 * bytes.
 */
#pragma once

#include "backup/Compactacao.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

namespace panelora::teste {

// Recipe-like text with stretches of random bytes, as a backup holds a book and its pictures.
inline QByteArray DadosMisturados(qsizetype tamanho) {
    QRandomGenerator gerador(20050101);
    QByteArray dados;
    dados.reserve(tamanho + 4096);
    for (int linha = 0; dados.size() < tamanho; ++linha) {
        // Rows 49, 99 and so on are 1024 random bytes. A text row takes about 50 bytes, so 1234
        // bytes end after some 25 rows and hold text only.
        if (linha % 50 == 49) {
            for (int i = 0; i < 1024; ++i) dados += static_cast<char>(gerador.generate());
        } else {
            dados += "Receita " + QByteArray::number(linha) + ": 2 xicaras de farinha, " +
                     QByteArray::number(gerador.bounded(500)) + " g de acucar\r\n";
        }
    }
    // The last row may overshoot, so the size is made exact here.
    dados.truncate(tamanho);
    return dados;
}

inline QByteArray Aleatorios(qsizetype tamanho) {
    QRandomGenerator gerador(1234);
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (char& c : bytes) c = static_cast<char>(gerador.generate());
    return bytes;
}

inline QByteArray Compactar(const QByteArray& dados, bool comRodape = true, qint32 nivel = 9) {
    QByteArray container;
    // A value that is not 0 beforehand, so the check below proves the code was written.
    qint32 codigo = -99;
    EXPECT_TRUE(CompactarDados(dados, container, nivel, codigo, comRodape));
    EXPECT_EQ(codigo, 0);
    return container;
}

// The container with other digits in its trailer.
inline QByteArray ComTamanho(QByteArray container, const QByteArray& digitos) {
    // Five null bytes, then the digits, then nulls up to 17. "1233" leaves eight nulls after it,
    // while twelve digits fill the trailer and leave none.
    QByteArray rodape(5, '\0');
    rodape += digitos;
    rodape.resize(17, '\0');
    return container.replace(container.size() - 17, 17, rodape);
}

inline QByteArray ComBitTrocado(QByteArray dados, qsizetype posicao) {
    dados[posicao] = static_cast<char>(dados[posicao] ^ 1);
    return dados;
}

struct ContainerEstragado {
    const char* nome;
    QByteArray bytes;
    qint32 codigo;
};

// Damaged containers of 1234 bytes of data, each with the code unpacking must give.
inline std::vector<ContainerEstragado> ContainersEstragados() {
    const QByteArray bom = Compactar(DadosMisturados(1234));
    // The stream's length, and so the trailer's offset: fluxo + 2 falls in the five-byte marker,
    // fluxo - 1 on the last byte of the Adler-32.
    const qsizetype fluxo = bom.size() - 17;
    return {
        {"marcador com byte nao nulo", ComBitTrocado(bom, fluxo + 2), kErroMarcadorRodape},
        {"mais curto que o rodape", bom.first(16), kErroRodapeInvalido},
        {"so o rodape", bom.last(17), kErroEstouro},  // no stream at all holds 1234 bytes
        {"tamanho menor que os dados", ComTamanho(bom, "1233"), -5},  // Z_BUF_ERROR
        {"tamanho zero", ComTamanho(bom, "0"), -5},
        {"tamanho vazio", ComTamanho(bom, ""), kErroRodapeInvalido},
        {"tamanho que nao e numero", ComTamanho(bom, "12a4"), kErroRodapeInvalido},
        {"tamanho com sinal", ComTamanho(bom, "+1234"), kErroRodapeInvalido},
        {"sem byte nulo depois do tamanho", ComTamanho(bom, "123456789012"), kErroRodapeInvalido},
        {"alem de 32 bits", ComTamanho(bom, "2147483648"), kErroEstouro},
        // A small stream claiming gigabytes is refused before anything is allocated.
        {"bomba", ComTamanho(bom, "2000000000"), kErroEstouro},
        {"um byte alem do que o fluxo comporta",
         ComTamanho(bom, QByteArray::number(fluxo * 1032 + 1)), kErroEstouro},
        {"soma Adler-32 errada", ComBitTrocado(bom, fluxo - 1), -3},  // Z_DATA_ERROR
        {"fluxo cortado", bom.first(fluxo / 2) + bom.last(17), -3},
        {"fluxo que pede dicionario", QByteArray("\x78\xbb\0\0\0\1", 6) + bom.sliced(2), -3},
        {"fluxo de lixo", Aleatorios(fluxo) + bom.last(17), -3},
    };
}

}  // namespace panelora::teste
