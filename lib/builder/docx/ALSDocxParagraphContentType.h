#pragma once

// What a paragraph being read has received.
enum class ALSDocxParagraphContentType { IMAGE, PAGE_BREAK, TEXT };
