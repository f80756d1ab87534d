#!/usr/bin/perl
# Walks one tag of a production index with the XBase::mdx reader and prints, in the order its
# tree walk gives, one line per key: the record number, a tab and the key bytes in hexadecimal;
# then "levels N". Without a tag it prints the tag names, one a line.
#
# The module's own read-only option cannot be relied on, so the file is opened read-only here
# and the handle passed in under the name "-", which the module never writes to.
use strict;
use warnings;
use XBase::Index;

my ($path, $tag) = @ARGV;
die "usage: walk_mdx.pl INDEX.mdx [TAG]\n" unless defined $path;

open(my $fh, '<:raw', $path) or die "walk_mdx: cannot open $path: $!\n";
my @options = (fh => $fh);
push @options, (tag => $tag) if defined $tag;
my $index = XBase::mdx->new('-', @options)
    or die "walk_mdx: XBase::mdx cannot read $path: " . XBase::mdx->errstr . "\n";

if (!defined $tag) {
    print "$_\n" for $index->tags;
    exit 0;
}

$index->prepare_select;
my $levels = 0;
while (my ($key, $recno) = $index->fetch) {
    print "$recno\t", unpack('H*', $key), "\n";
    # The level of the page a key comes from; leaves are the deepest.
    my $level = $index->{'level'} + 1;
    $levels = $level if $level > $levels;
}
my $error = $index->errstr;
die "walk_mdx: XBase::mdx: $error" if $error;
print "levels $levels\n";
close $fh;
