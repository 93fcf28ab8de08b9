#!/usr/bin/env python3
"""Checks the translation tables and the story lines against the game's tables.

    tools/check_translations.py [CONTENT_DIR] [--lengths]

CONTENT_DIR defaults to content/ beside this script. Every problem is printed as
file:line: message and the exit status is 1 if there was one. --lengths also lists the
English texts that run longer than 1.8 times their Japanese (the screens' boxes are sized
for about that), as notes that do not fail the check.

What it insists on:
  - translations/en.csv and zh.csv hold exactly one row for every Japanese text cell of
    tentacles, Sprits, Storys and memos, and no other row; no text is empty;
  - English holds no Japanese or Chinese characters, Chinese holds no kana and none of
    the Japanese-only character forms that slip in when a text is adapted from Japanese;
  - storylines.csv has every chapter (one per spirit), each of 8 to 15 lines numbered
    1, 2, ... without gaps, speakers that name an existing spirit or creature, and all
    three languages filled in.
"""
import csv
import re
import sys
from pathlib import Path

TEXT_COLUMNS = {
    'tentacles': ['name', 'information', 'folver'],
    'Sprits': ['name', 'information', 'flavor', 'character'],
    'Storys': ['name', 'map1', 'map2'],
    'memos': ['name', 'memory', 'day', 'flavor'],
}
KANA = re.compile(r'[\u3040-\u30ff\u31f0-\u31ff\uff66-\uff9f]')
# Kana, CJK ideographs and the full-width punctuation of Japanese and Chinese text.
CJK = re.compile(r'[\u3000-\u303f\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff01-\uff60\uff66-\uff9f]')
# Japanese forms that simplified Chinese writes otherwise (霊 → 灵, 桟 → 栈, ...), and the
# Japanese repetition mark.
JA_ONLY = set('霊桟読広歩戸涙様気円黒対絵転帰届覚楽鉄駅浜竜図実伝売続辺変恋渓発沢隠揺険検験焼払仏弾歳巻砕壊懐滝々')

problems = []


def problem(path, line, message):
    problems.append(f'{path}:{line}: {message}')


def read(path):
    """Rows as (line number, dict); None if the file is missing or has no header."""
    if not path.exists():
        problem(path, 0, 'missing')
        return None, []
    with path.open(newline='', encoding='utf-8') as f:
        reader = csv.reader(f, strict=True)
        try:
            header = next(reader)
        except StopIteration:
            problem(path, 1, 'empty file, a header row is needed')
            return None, []
        rows = []
        for record in reader:
            line = reader.line_num
            if len(record) != len(header):
                problem(path, line, f'{len(record)} fields, the header has {len(header)}')
                continue
            rows.append((line, dict(zip(header, record))))
    return header, rows


def check_translations(content, lengths):
    tables = content / 'tables'
    wanted = {}  # (table, row, column) -> Japanese text
    ids = {}
    for table, columns in TEXT_COLUMNS.items():
        _, rows = read(tables / f'{table}.csv')
        ids[table] = {row['id'] for _, row in rows}
        for _, row in rows:
            for column in columns:
                wanted[(table, row['id'], column)] = row[column]
    for language in ('en', 'zh'):
        path = tables / 'translations' / f'{language}.csv'
        header, rows = read(path)
        if header is None:
            continue
        if header != ['table', 'row', 'column', 'text']:
            problem(path, 1, f'header is {",".join(header)}, not table,row,column,text')
            continue
        seen = {}
        for line, row in rows:
            key = (row['table'], row['row'], row['column'])
            where = f'{row["table"]} row {row["row"]} column {row["column"]}'
            if row['table'] not in TEXT_COLUMNS:
                problem(path, line, f'no table {row["table"]!r} takes translations')
            elif row['column'] not in TEXT_COLUMNS[row['table']]:
                problem(path, line, f'{row["table"]} has no text column {row["column"]!r}')
            elif row['row'] not in ids[row['table']]:
                problem(path, line, f'{row["table"]} has no row {row["row"]!r}')
            if key in seen:
                problem(path, line, f'{where} given again (first on line {seen[key]})')
            seen.setdefault(key, line)
            text = row['text']
            if not text.strip():
                problem(path, line, f'{where} is empty')
            check_text(path, line, where, language, text)
            if lengths and language == 'en' and key in wanted:
                japanese = wanted[key]
                if len(text) > 1.8 * len(japanese) and len(text) > 12:
                    print(f'{path}:{line}: note: {where} runs {len(text) / len(japanese):.1f}x the Japanese')
        for key in wanted:
            if key not in seen:
                problem(path, 0, f'{key[0]} row {key[1]} column {key[2]} has no translation')
    return ids


def check_text(path, line, where, language, text):
    if language == 'en':
        found = CJK.findall(text)
        if found:
            problem(path, line, f'{where}: the English holds {"".join(found[:5])}')
    else:
        found = KANA.findall(text) + [c for c in text if c in JA_ONLY]
        if found:
            problem(path, line, f'{where}: the Chinese holds Japanese {"".join(found[:5])}')


def check_story(content, ids):
    path = content / 'tables' / 'storylines.csv'
    header, rows = read(path)
    if header is None:
        return
    if header != ['chapter', 'line', 'speaker', 'ja', 'zh', 'en']:
        problem(path, 1, f'header is {",".join(header)}, not chapter,line,speaker,ja,zh,en')
        return
    chapters = {}
    for line, row in rows:
        where = f'chapter {row["chapter"]} line {row["line"]}'
        if not row['chapter'].isdigit() or not row['line'].isdigit():
            problem(path, line, f'{where}: chapter and line are whole numbers')
            continue
        chapters.setdefault(int(row['chapter']), []).append((line, int(row['line'])))
        speaker = row['speaker']
        kind, _, number = speaker.partition(':')
        if speaker not in ('', 'keeper') and not (
                (kind == 'sprit' and number in ids['Sprits']) or
                (kind == 'item' and number in ids['tentacles'])):
            problem(path, line, f'{where}: speaker {speaker!r} is no spirit, creature or keeper')
        for language in ('ja', 'zh', 'en'):
            if not row[language].strip():
                problem(path, line, f'{where}: the {language} line is empty')
        check_text(path, line, where, 'en', row['en'])
        check_text(path, line, where, 'zh', row['zh'])
    # One chapter per spirit: chapter n comes with spirit n.
    wanted = sorted(int(i) for i in ids['Sprits'] if i.isdigit())
    for chapter in wanted:
        if chapter not in chapters:
            problem(path, 0, f'chapter {chapter} has no lines')
    for chapter, lines in sorted(chapters.items()):
        first = lines[0][0]
        if chapter not in wanted:
            problem(path, first, f'chapter {chapter} has no spirit in Sprits.csv')
        numbers = [n for _, n in lines]
        if numbers != list(range(1, len(numbers) + 1)):
            problem(path, first, f'chapter {chapter}: lines are numbered {numbers}, not 1 to {len(numbers)} in order')
        if not 8 <= len(numbers) <= 15:
            problem(path, first, f'chapter {chapter} has {len(numbers)} lines, 8 to 15 wanted')


def main(argv):
    lengths = '--lengths' in argv
    rest = [a for a in argv if a != '--lengths']
    content = Path(rest[0]) if rest else Path(__file__).resolve().parent.parent / 'content'
    ids = check_translations(content, lengths)
    check_story(content, ids)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
