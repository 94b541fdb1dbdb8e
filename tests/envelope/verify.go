// A DSSE verifier for tests/release/envelope: go-securesystemslib's own
// envelope verifier, given an OpenPGP key as its Verifier, its keyid the
// key's fingerprint, its check ProtonMail's of a detached signature. It
// prints the payload type and the payload it verified.
//
//	verify ENVELOPE KEY
package main

import (
	"bytes"
	"context"
	"crypto"
	"encoding/hex"
	"encoding/json"
	"fmt"
	"os"

	"github.com/ProtonMail/go-crypto/openpgp"
	"github.com/secure-systems-lab/go-securesystemslib/dsse"
)

type openpgpKey struct{ keys openpgp.EntityList }

func (k openpgpKey) Verify(_ context.Context, data, sig []byte) error {
	_, err := openpgp.CheckDetachedSignature(k.keys, bytes.NewReader(data), bytes.NewReader(sig), nil)
	return err
}

func (k openpgpKey) KeyID() (string, error) {
	return hex.EncodeToString(k.keys[0].PrimaryKey.Fingerprint), nil
}

func (k openpgpKey) Public() crypto.PublicKey { return k.keys[0].PrimaryKey.PublicKey }

func fail(format string, a ...any) {
	fmt.Fprintf(os.Stderr, format+"\n", a...)
	os.Exit(1)
}

func main() {
	file, err := os.Open(os.Args[2])
	if err != nil {
		fail("%v", err)
	}
	keys, err := openpgp.ReadArmoredKeyRing(file)
	if err != nil || len(keys) != 1 {
		fail("%s holds no one OpenPGP key: %v", os.Args[2], err)
	}
	data, err := os.ReadFile(os.Args[1])
	if err != nil {
		fail("%v", err)
	}
	var envelope dsse.Envelope
	if err := json.Unmarshal(data, &envelope); err != nil {
		fail("%s: %v", os.Args[1], err)
	}
	verifier, err := dsse.NewEnvelopeVerifier(openpgpKey{keys})
	if err != nil {
		fail("%v", err)
	}
	if _, err := verifier.Verify(context.Background(), &envelope); err != nil {
		fail("VerificationError: %s: %v", os.Args[1], err)
	}
	payload, err := envelope.DecodeB64Payload()
	if err != nil {
		fail("%v", err)
	}
	fmt.Println(envelope.PayloadType)
	os.Stdout.Write(payload)
}
