#!/usr/bin/python3
"""Checks that independent dBase readers from Debian read our files as the table store does.

For one fixture (a table written with its index open, or a table made by vardel-dbf create,
import and index), dbfread must read every record, deletion flag and value as `vardel-dbf dump`
prints it, and the XBase::mdx Perl reader must walk every tag in exactly the order, with the
record numbers and key bytes, that `vardel-dbf walk` prints. Exits 0 only when all of it matched.
"""

import argparse
import csv
import datetime
import decimal
import io
import random
import shutil
import subprocess
import sys
from pathlib import Path

try:
    import dbfread
except ImportError:
    sys.exit("check_peers: python3-dbfread is not installed (scripts/setup installs it)")

# Every tag must have inner pages below its root, or the walk proves little.
MIN_LEVELS = 3
# Differences listed before giving up.
MAX_SHOWN = 10


class Mismatch(Exception):
    pass


def run(args, what):
    result = subprocess.run([str(a) for a in args], capture_output=True)
    if result.returncode != 0:
        # vardel-dbf check reports on stdout, everything else on stderr.
        said = (result.stdout + result.stderr).decode("utf-8", "replace")
        raise Mismatch(f"{what} failed with status {result.returncode}:\n{said}")
    return result.stdout.decode("utf-8")


def output_lines(text):
    # Only LF ends a line: str.splitlines would also split at characters keys may hold.
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


# ----------------------------------------------------------------------------------------------
# The fixtures

MAINTAINED_TAGS = ["REGNUM", "OWNERNAME", "DOGNAME"]

IMPORTED_FIELDS = ["reg, C, 10, 0", "dog, C, 40, 0", "breed, C, 25, 0", "first, C, 30, 0",
                   "last, C, 20, 0", "born, D, 8, 0", "champ, L, 1, 0", "amount, N, 8, 2",
                   "entries, N, 4, 0", "owner_id, C, 5, 0"]
IMPORTED_TAGS = ["NAME=upper(last+first)+str(recno(),5)", "-DOGDESC=upper(dog)+str(recno(),5)",
                 "REG=reg+str(recno(),5)", "-BORNDESC=dtos(born)+str(recno(),5)",
                 "AMOUNT=str(amount,8,2)+str(recno(),5)"]

FIRST = ["Ann", "Zoë", "Renée", "Jürgen", "François", "Åse", "Hélène", "Šárka", "Björn", "Émile",
         "Ñico", "Chloé", "Ida", "Ben", "Œdipe"]
LAST = ["Smith", "Müller", "Ñúñez", "Çelik", "Straße", "Dvořák", "Løvland", "Dupré", "Åberg",
        "O'Neil", "Gaël", "Öztürk", "Brown, Jr.", "Ÿves", " Lead"]
DOG = ["Rex", "Bellé", "Félix", "Möhre", 'the "Great"', "Niño", "Chérie", "Blü", "Dash, Esq.",
       "Ace", "Éclair", "Zéro", "“Smart” ‘Quotes’ – and … more", "€uro"]
BREED = ["Border Collie", "Shetland Sheepdog", "Papillon", "Berger Blanc Suisse", "Münsterländer",
         "Pyrenean Shepherd", ""]


def generated_row(rng):
    born = ""
    if rng.random() > 0.1:
        day = datetime.date(1990, 1, 1) + datetime.timedelta(days=rng.randrange(13000))
        born = day.strftime("%Y%m%d") if rng.random() < 0.8 else day.strftime("%m/%d/%Y")
    amount = rng.choice(["", "-12.5", f"{rng.randrange(-99999, 999999) / 100:.2f}",
                         f"{rng.randrange(0, 99999) / 1000:.3f}"])
    entries = rng.choice(["", "12345", str(rng.randrange(10000)), str(rng.randrange(-99, 0))])
    dog = " ".join(rng.choice(DOG) for _ in range(rng.randrange(0, 4)))
    return {"reg": f"{rng.choice('ABCDEFGH')}{rng.randrange(10 ** 7):07d}",
            "dog": dog, "breed": rng.choice(BREED), "first": rng.choice(FIRST),
            "last": rng.choice(LAST), "born": born,
            "champ": rng.choice(["T", "F", "Y", "N", "t", "", "?"]),
            "amount": amount, "entries": entries,
            "owner_id": f"{rng.randrange(100000):05d}",
            "_deleted": "*" if rng.random() < 0.07 else ""}


def make_imported(opts, work):
    dbf, mdx = work / "imported.dbf", work / "imported.mdx"
    (work / "fields.txt").write_text("\n".join(IMPORTED_FIELDS) + "\n", encoding="utf-8")
    rng = random.Random(4180)
    with open(work / "data.csv", "w", encoding="utf-8", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=list(generated_row(rng)), lineterminator="\r\n")
        writer.writeheader()
        for _ in range(3000):
            writer.writerow(generated_row(rng))
    run([opts.tool, "create", dbf, work / "fields.txt"], "vardel-dbf create")
    run([opts.tool, "import", dbf, work / "data.csv"], "vardel-dbf import")
    run([opts.tool, "index", dbf, mdx, *IMPORTED_TAGS], "vardel-dbf index")
    return dbf, mdx, [t.lstrip("-").split("=")[0] for t in IMPORTED_TAGS]


def make_maintained(opts, work):
    run([opts.writer, work], "peer_fixture")
    return work / "dogs.dbf", work / "dogs.mdx", MAINTAINED_TAGS


# ----------------------------------------------------------------------------------------------
# The table: dbfread against vardel-dbf info and dump

def normalised(text, field):
    """A dumped field's text in the form dbfread gives the value."""
    if field.type == "C":
        return text
    if field.type == "N":
        text = text.strip("*")
        return decimal.Decimal(text) if text else None
    if field.type == "L":
        return True if text in ("T", "t", "Y", "y") else False if text in ("F", "f", "N", "n") else None
    if field.type == "D":
        if not text:
            return None
        return datetime.date(int(text[:4]), int(text[4:6]), int(text[6:8]))
    raise Mismatch(f"field {field.name} has type {field.type}, which this check does not know")


def comparable(value, field):
    if field.type == "N" and value is not None:
        return decimal.Decimal(str(value))
    return value


def parse_info(text):
    info = {"field list": []}
    for line in output_lines(text):
        if line.startswith("  "):
            name, type_, length, decimals = (p.strip() for p in line.split("(")[0].split(","))
            info["field list"].append((name, type_, int(length), int(decimals)))
        else:
            key, _, value = line.partition(":")
            info[key] = value.strip()
    return info


def compare_layout(table, info, differences):
    ours = info["field list"]
    theirs = [(f.name, f.type, f.length, f.decimal_count) for f in table.fields]
    if ours != theirs:
        differences.append(f"fields: vardel-dbf info {ours}, dbfread {theirs}")
    for key, value in (("records", table.header.numrecords),
                       ("header length", table.header.headerlen),
                       ("record length", table.header.recordlen),
                       ("last update", table.date.isoformat() if table.date else "none")):
        if info[key] != str(value):
            differences.append(f"{key}: vardel-dbf info {info[key]}, dbfread {value}")


def compare_records(kind, ours, theirs, fields, differences):
    if len(ours) != len(theirs):
        differences.append(f"{kind} records: vardel-dbf dump {len(ours)}, dbfread {len(theirs)}")
    for row, record in zip(ours, theirs):
        for field, text in zip(fields, row[2:]):
            want = normalised(text, field)
            got = comparable(record[field.name], field)
            if want != got:
                differences.append(f"record {row[0]} ({kind}) field {field.name}: vardel-dbf dump "
                                   f"{text!r} -> {want!r}, dbfread {got!r}")


def compare_table(opts, dbf):
    info = parse_info(run([opts.tool, "info", dbf], "vardel-dbf info"))
    dump = list(csv.reader(io.StringIO(run([opts.tool, "dump", dbf], "vardel-dbf dump"), newline="")))
    header, rows = dump[0], dump[1:]
    table = dbfread.DBF(str(dbf), encoding="cp437", ignorecase=False, char_decode_errors="strict")
    differences = []
    compare_layout(table, info, differences)
    if header[2:] != table.field_names:
        differences.append(f"columns: vardel-dbf dump {header[2:]}, dbfread {table.field_names}")
    if len(rows) != table.header.numrecords:
        differences.append(f"vardel-dbf dump has {len(rows)} records, the header {table.header.numrecords}")
    odd = [row[0] for row in rows if row[1] not in ("", "*")]
    if odd:
        differences.append(f"records with an unknown deletion mark: {odd[:MAX_SHOWN]}")
    try:
        live, deleted = list(table.records), list(table.deleted)
    except ValueError as error:
        raise Mismatch(f"dbfread cannot read {dbf.name}: {error}")
    compare_records("live", [r for r in rows if r[1] == ""], live, table.fields, differences)
    compare_records("deleted", [r for r in rows if r[1] == "*"], deleted, table.fields, differences)
    fail_on(differences, f"dbfread and vardel-dbf dump differ on {dbf.name}")
    if not rows:
        raise Mismatch(f"{dbf.name} has no records: the comparison proves nothing")
    return len(rows), len(deleted)


# ----------------------------------------------------------------------------------------------
# The index: XBase::mdx against vardel-dbf walk

def perl_walk(opts, mdx, tag=None):
    args = [opts.perl, opts.walker, mdx] + ([tag] if tag else [])
    return output_lines(run(args, f"XBase::mdx walk of {mdx.name} {tag or '(tag list)'}"))


def compare_tag(opts, dbf, mdx, tag, records):
    ours = output_lines(run([opts.tool, "walk", dbf, mdx, tag], f"vardel-dbf walk {tag}"))
    theirs = perl_walk(opts, mdx, tag)
    if not theirs or not theirs[-1].startswith("levels "):
        raise Mismatch(f"tag {tag}: the Perl walk did not finish: {theirs[-1:]} ")
    levels = int(theirs.pop().split()[1])
    differences = []
    if len(ours) != len(theirs):
        differences.append(f"tag {tag}: vardel-dbf walk has {len(ours)} keys, XBase::mdx {len(theirs)}")
    for position, (mine, other) in enumerate(zip(ours, theirs), 1):
        recno, _, text = mine.partition("\t")
        other_recno, _, hex_key = other.partition("\t")
        try:
            key = text.encode("cp437")
        except UnicodeEncodeError:
            key = None
        if recno != other_recno or key != bytes.fromhex(hex_key):
            differences.append(f"tag {tag} key {position}: vardel-dbf walk record {recno} {text!r}, "
                               f"XBase::mdx record {other_recno} "
                               f"{bytes.fromhex(hex_key).decode('cp437')!r}")
    if len(ours) != records:
        differences.append(f"tag {tag}: {len(ours)} keys for {records} records")
    if levels < MIN_LEVELS:
        differences.append(f"tag {tag}: only {levels} levels, the fixture must reach {MIN_LEVELS}")
    fail_on(differences, f"XBase::mdx and vardel-dbf walk differ on {mdx.name}")
    return len(ours), levels


def compare_index(opts, dbf, mdx, tags, records):
    listed = perl_walk(opts, mdx)
    if sorted(listed) != sorted(tags):
        raise Mismatch(f"tags: XBase::mdx lists {listed}, expected {tags}")
    return {tag: compare_tag(opts, dbf, mdx, tag, records) for tag in tags}


# ----------------------------------------------------------------------------------------------

def fail_on(differences, title):
    if differences:
        shown = "\n  ".join(differences[:MAX_SHOWN])
        more = len(differences) - MAX_SHOWN
        raise Mismatch(f"{title}:\n  {shown}" + (f"\n  ... and {more} more" if more > 0 else ""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fixture", choices=["maintained", "imported"], required=True)
    for option in ("tool", "writer", "perl", "walker", "work"):
        parser.add_argument(f"--{option}", type=Path, required=True)
    opts = parser.parse_args()
    work = opts.work
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    try:
        make = make_maintained if opts.fixture == "maintained" else make_imported
        dbf, mdx, tags = make(opts, work)
        checked = run([opts.tool, "check", dbf, mdx], "vardel-dbf check")
        if checked != "ok\n":
            raise Mismatch(f"vardel-dbf check does not find the fixture sound:\n{checked}")
        records, deleted = compare_table(opts, dbf)
        walked = compare_index(opts, dbf, mdx, tags, records)
    except Mismatch as error:
        print(f"peer check ({opts.fixture}) FAILED: {error}", file=sys.stderr)
        return 1
    keys = sum(count for count, _ in walked.values())
    levels = ", ".join(f"{tag} {depth}" for tag, (_, depth) in walked.items())
    print(f"peer check ({opts.fixture}): dbfread read {records} records ({deleted} deleted) as "
          f"vardel-dbf dump; XBase::mdx walked {len(walked)} tags, {keys} keys as vardel-dbf walk "
          f"(levels: {levels})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
