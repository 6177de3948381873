#!/usr/bin/env python3
"""Writes the compile database clang-tidy reads: our own translation units of a build folder
that no earlier clean run has already checked as they are.

Usage: unidades_tidy.py BUILD_FOLDER SOURCE_ROOT OUTPUT_FOLDER CACHE_FOLDER HEADER_FILTER

In a unity build each of CMake's unity files becomes one unit of ours that includes the same
sources in the same order, each include marked as meant, so that Qt's headers are read and
matched once for a batch rather than once per source. Other units of ours are kept as they
are; generated ones (moc, resources) are left out.

A unit's key hashes the tool, its configuration, the unit's command and every file the
build saw it read (ninja's record); OUTPUT_FOLDER/chaves lists the keys of the units to
check, for the caller to keep in CACHE_FOLDER once they are clean.
"""

import hashlib
import json
import os
import re
import subprocess
import sys

pasta_build, raiz, saida, cache = (os.path.realpath(p) for p in sys.argv[1:5])
filtro = sys.argv[5]
nosso = re.compile(re.escape(raiz) + r"/(src|app|cli|resources|tests|fuzz)/")
inclusao = re.compile(r'^#include "(.+)"$', re.M)
# A precompiled header is gcc's own format; the sources include what they use anyway.
cabecalho_pch = re.compile(r"\s+(-Winvalid-pch|-include\s+\S+/cmake_pch\.hxx)")


def ler(caminho):
    with open(caminho, encoding="utf-8") as arquivo:
        return arquivo.read()


def lidos_pela_build():
    """Each object's inputs as ninja recorded them; none for an object not built."""
    resultado = subprocess.run(["ninja", "-C", pasta_build, "-t", "deps"], capture_output=True,
                               text=True, check=False).stdout
    lidos, atual = {}, None
    for linha in resultado.splitlines():
        if linha.startswith("    "):
            if atual is not None:
                lidos[atual].append(linha.strip())
        elif linha.endswith("(VALID)"):
            atual = linha.split(":", 1)[0]
            lidos[atual] = []
        else:
            atual = None
    return lidos


resumos = {}


def resumo(caminho):
    if caminho not in resumos:
        try:
            with open(os.path.join(pasta_build, caminho), "rb") as arquivo:
                resumos[caminho] = hashlib.sha256(arquivo.read()).hexdigest()
        except OSError:
            resumos[caminho] = "ausente"
    return resumos[caminho]


versao = subprocess.run(["clang-tidy-14", "--version"], capture_output=True, text=True,
                        check=True).stdout
base = hashlib.sha256((versao + ler(os.path.join(raiz, ".clang-tidy")) + filtro).encode())
lidos = lidos_pela_build()


def chave(comando, texto):
    objeto = re.search(r"\s-o\s+(\S+)", comando)
    entradas = lidos.get(objeto.group(1)) if objeto else None
    if not entradas:
        return None
    soma = base.copy()
    soma.update((comando + texto).encode())
    for entrada in entradas:
        soma.update((entrada + resumo(entrada)).encode())
    return soma.hexdigest()


unidades, chaves = [], []
with open(os.path.join(pasta_build, "compile_commands.json"), encoding="utf-8") as arquivo:
    entradas = json.load(arquivo)
os.makedirs(saida, exist_ok=True)
for entrada in entradas:
    fonte = entrada["file"]
    comando = cabecalho_pch.sub("", entrada["command"])
    if re.search(r"/Unity/unity_\d+_cxx\.cxx$", fonte):
        fontes = [f for f in inclusao.findall(ler(fonte)) if nosso.match(f)]
        if not fontes:
            continue
        alvo = os.path.relpath(fonte, pasta_build).replace("/", "_")
        unidade = os.path.join(saida, alvo.replace(".cxx", ".cpp"))
        texto = "".join(f'#include "{f}"  // NOLINT(bugprone-suspicious-include)\n' for f in fontes)
        if not os.path.exists(unidade) or ler(unidade) != texto:
            with open(unidade, "w", encoding="utf-8") as arquivo:
                arquivo.write(texto)
        entrada = dict(entrada, file=unidade, command=comando.replace(fonte, unidade))
    elif nosso.match(fonte):
        texto = ""
        entrada = dict(entrada, command=comando)
    else:
        continue
    resumo_unidade = chave(entrada["command"], texto)
    if resumo_unidade and os.path.exists(os.path.join(cache, resumo_unidade)):
        continue
    unidades.append(entrada)
    if resumo_unidade:
        chaves.append(resumo_unidade)

with open(os.path.join(saida, "compile_commands.json"), "w", encoding="utf-8") as arquivo:
    json.dump(unidades, arquivo, indent=1)
with open(os.path.join(saida, "chaves"), "w", encoding="utf-8") as arquivo:
    arquivo.write("".join(c + "\n" for c in chaves))
print(len(unidades))
