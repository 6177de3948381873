#!/usr/bin/env python3
"""Writes the compile database clang-tidy reads: our own translation units of a build folder.

Usage: unidades_tidy.py BUILD_FOLDER SOURCE_ROOT OUTPUT_FOLDER

In a unity build each of CMake's unity files becomes one unit of ours that includes the same
sources in the same order, each include marked as meant, so that Qt's headers are read and
matched once for a batch rather than once per source. Other units of ours are kept as they
are; generated ones (moc, resources) are left out.
"""

import json
import os
import re
import sys

pasta_build, raiz, saida = (os.path.realpath(p) for p in sys.argv[1:4])
nosso = re.compile(re.escape(raiz) + r"/(src|app|cli|resources|tests|fuzz)/")
inclusao = re.compile(r'^#include "(.+)"$', re.M)
# A precompiled header is gcc's own format; the sources include what they use anyway.
cabecalho_pch = re.compile(r"\s+(-Winvalid-pch|-include\s+\S+/cmake_pch\.hxx)")

unidades = []
with open(os.path.join(pasta_build, "compile_commands.json"), encoding="utf-8") as arquivo:
    entradas = json.load(arquivo)
os.makedirs(saida, exist_ok=True)
for entrada in entradas:
    fonte = entrada["file"]
    comando = cabecalho_pch.sub("", entrada["command"])
    if re.search(r"/Unity/unity_\d+_cxx\.cxx$", fonte):
        with open(fonte, encoding="utf-8") as arquivo:
            fontes = [f for f in inclusao.findall(arquivo.read()) if nosso.match(f)]
        if not fontes:
            continue
        alvo = os.path.relpath(fonte, pasta_build).replace("/", "_")
        unidade = os.path.join(saida, alvo.replace(".cxx", ".cpp"))
        texto = "".join(f'#include "{f}"  // NOLINT(bugprone-suspicious-include)\n' for f in fontes)
        if not os.path.exists(unidade) or open(unidade, encoding="utf-8").read() != texto:
            with open(unidade, "w", encoding="utf-8") as arquivo:
                arquivo.write(texto)
        unidades.append(dict(entrada, file=unidade, command=comando.replace(fonte, unidade)))
    elif nosso.match(fonte):
        unidades.append(dict(entrada, command=comando))

with open(os.path.join(saida, "compile_commands.json"), "w", encoding="utf-8") as arquivo:
    json.dump(unidades, arquivo, indent=1)
